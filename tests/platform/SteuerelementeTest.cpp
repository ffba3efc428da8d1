// Label, edit box, panel and rich-text box as the windows use them.
#include "platform/bausteine/Edit.h"
#include "platform/bausteine/Form.h"
#include "platform/bausteine/Label.h"
#include "platform/bausteine/Panel.h"
#include "platform/bausteine/RichEdit.h"
#include "platform/bausteine/Schriften.h"
#include "support/Programm.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QInputMethodEvent>
#include <QRawFont>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

class Steuerelemente : public ::testing::Test {
protected:
    void SetUp() override {
        form.resize(400, 300);
        form.setAutoFillBackground(true);
        QPalette pal = form.palette();
        pal.setColor(QPalette::Window, QColor(0, 255, 0));
        form.setPalette(pal);
    }
    QImage bild(QWidget* w) {
        return form.grab(w->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    TTestUmgebung t;
    TForm form{t.umg};
};

QFont schrift(int px) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(px);
    return f;
}

TEST_F(Steuerelemente, labelBrichtBeiCrLfCrUndLfUm) {
    auto* l = new TLabel(&form);
    l->setFont(schrift(21));
    l->setCaption(QStringLiteral("abcd"));
    const QSize eine = l->size();
    for (const char* text : {"ab\r\nabcd", "abcd\rab", "ab\nabcd"}) {
        l->setCaption(QString::fromLatin1(text));
        EXPECT_EQ(l->size(), QSize(eine.width(), 2 * eine.height())) << text;
    }
    l->setCaption(QStringLiteral("Die Bildschirmaufl\u00f6sung ist\r\nleider zu klein f\u00fcr "
                                 "dieses Spiel.\r\nDas Programm wird abgebrochen."));
    EXPECT_EQ(l->height(), 3 * eine.height());
}

TEST_F(Steuerelemente, labelOhneAutoSizeBehaeltSeineGroesse) {
    auto* l = new TLabel(&form);
    l->setAutoSize(false);
    l->resize(121, 20);
    l->setCaption(QStringLiteral("12345678901234567890"));
    EXPECT_EQ(l->size(), QSize(121, 20));
}

TEST_F(Steuerelemente, transparentesLabelZeigtDenGrundDeckendesSeineFarbe) {
    auto* l = new TLabel(&form);
    l->setFont(schrift(16));
    l->setCaption(QStringLiteral("x"));
    l->setAutoSize(false);
    l->setGeometry(10, 10, 60, 30);
    l->setColor(0x00FFE6E6);
    l->setFontColor(clBlack);
    form.show();
    EXPECT_EQ(bild(l).pixel(55, 25), qRgb(230, 230, 255));
    l->setTransparent(true);
    EXPECT_EQ(bild(l).pixel(55, 25), qRgb(0, 255, 0));
}

// The title strips centre their text vertically; pixels of the text stand as far from the
// top as from the bottom, give or take the rounding of a half pixel.
TEST_F(Steuerelemente, labelMittigGesetztLiegtInDerMitte) {
    auto* l = new TLabel(&form);
    l->setFont(schrift(16));
    l->setAutoSize(false);
    l->setGeometry(0, 0, 200, 40);
    l->setColor(clBlack);
    l->setFontColor(clWhite);
    l->setLayout(TLabel::TLage::mitte);
    l->setCaption(QStringLiteral("Zelvor"));
    form.show();
    const QImage b = bild(l);
    int oben = -1, unten = -1;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (qGreen(b.pixel(x, y)) > 128) {
                if (oben < 0) oben = y;
                unten = y;
            }
    ASSERT_GE(oben, 0);
    const QFontMetrics fm(l->font());
    const int zeileOben = (40 - fm.height()) / 2;
    // The capital's top lies one ascent below the line's top, less its own height.
    EXPECT_NEAR(zeileOben + fm.ascent() - fm.capHeight(), oben, 2);
    EXPECT_NEAR(zeileOben + fm.ascent() - 1, unten, 2);
}

// What a game-number box lets through: digits and Backspace, typed, pasted or dropped.
class SteuerelementeNummernfeld : public Steuerelemente {
protected:
    void SetUp() override {
        Steuerelemente::SetUp();
        e = new TEdit(&form);
        e->setMaxLength(5);
        e->OnKeyPress = [](QObject*, QChar& k) {
            if ((k < u'0' || k > u'9') && k != QChar(8)) k = QChar(0);
        };
        form.show();
        e->setFocus();
    }
    TEdit* e = nullptr;
};

TEST_F(SteuerelementeNummernfeld, tippenNurZiffernUndHoechstensFuenf) {
    QTest::keyClicks(e, QStringLiteral("1a2- 3"));
    EXPECT_EQ(e->Text(), QStringLiteral("123"));
    QTest::keyClick(e, Qt::Key_Backspace);
    EXPECT_EQ(e->Text(), QStringLiteral("12"));
    QTest::keyClicks(e, QStringLiteral("34567"));
    EXPECT_EQ(e->Text(), QStringLiteral("12345"));
}

TEST_F(SteuerelementeNummernfeld, einfuegenWirdGefiltertWieGetippt) {
    QApplication::clipboard()->setText(QStringLiteral("9x8 y7-65"));
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e->Text(), QStringLiteral("98765"));
    e->clear();
    e->einfuegen(QStringLiteral("4b2")); // what a drop or the context menu do
    EXPECT_EQ(e->Text(), QStringLiteral("42"));
    e->insert(QStringLiteral("c1")); // anything else that inserts meets the filter too
    EXPECT_EQ(e->Text(), QStringLiteral("421"));
}

// An input method commits its text whole, past the keys and the paste.
TEST_F(SteuerelementeNummernfeld, eingabemethodeWirdGefiltertUndNurGanzGenommen) {
    const auto festlegen = [&](const QString& t) {
        QInputMethodEvent ev;
        ev.setCommitString(t);
        QApplication::sendEvent(e, &ev);
    };
    festlegen(QStringLiteral("1\u0662x2")); // an Arabic-Indic two is no digit of the box
    EXPECT_EQ(e->Text(), QStringLiteral("12"));
    festlegen(QStringLiteral("3456"));
    EXPECT_EQ(e->Text(), QStringLiteral("12")) << "would make six";
    festlegen(QStringLiteral("345"));
    EXPECT_EQ(e->Text(), QStringLiteral("12345"));
}

TEST_F(SteuerelementeNummernfeld, festGesetzterTextBleibtWieEr) {
    e->setText(QStringLiteral("Zufall"));
    EXPECT_EQ(e->Text(), QStringLiteral("Zufall"));
}

TEST_F(Steuerelemente, editZeigtSeineFarben) {
    auto* e = new TEdit(&form);
    e->setGeometry(10, 10, 121, 20);
    e->setColor(0x00FFC0C0);
    form.show();
    EXPECT_EQ(bild(e).pixel(100, 10), qRgb(192, 192, 255));
    e->setEnabled(false);
    EXPECT_EQ(bild(e).pixel(100, 10), qRgb(192, 192, 255));
}

TEST_F(Steuerelemente, gesperrtesPanelNimmtNichtsAnBehaeltAberDieFarben) {
    auto* p = new TPanel(&form);
    p->setGeometry(25, 65, 300, 200);
    auto* r = new TRichEdit(p);
    r->setGeometry(0, 0, 300, 200);
    r->setColor(0x00FFD7D7);
    p->SetEnabled(false);
    form.show();
    EXPECT_TRUE(r->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(r->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(r->isEnabled()); // its text keeps its colours
    EXPECT_EQ(bild(p).pixel(290, 190), qRgb(215, 215, 255));
}

TEST_F(Steuerelemente, richEditZaehltJedenZeilenumbruchAlsEinZeichen) {
    auto* r = new TRichEdit(&form);
    for (const char* z : {"\u00a0", "Schnellste Spieler", "(Modus: leichter)"})
        r->LinesAdd(QString::fromUtf8(z));
    EXPECT_EQ(r->Lines(),
              (QStringList{QStringLiteral("\u00a0"), "Schnellste Spieler", "(Modus: leichter)"}));
    EXPECT_EQ(r->FindText(QStringLiteral("Schnellste"), 0), 2);
    EXPECT_EQ(r->FindText(QStringLiteral("(modus"), 0), 21); // letter case ignored
    EXPECT_EQ(r->FindText(QStringLiteral("Schnellste"), 3), -1);
    EXPECT_EQ(r->FindText(QStringLiteral("nirgends"), 0), -1);
    // A no-break space is a character of its own, not a blank.
    EXPECT_EQ(r->FindText(QStringLiteral("\u00a0"), 0), 0);
    EXPECT_EQ(r->FindText(QStringLiteral("\u00a0"), 1), -1);
    EXPECT_EQ(r->FindText(QStringLiteral(" "), 0), 12);
    EXPECT_EQ(r->FindText(QString(), 0), -1);
}

TEST_F(Steuerelemente, richEditFormatiertDieAuswahlUndZentriertAbsaetze) {
    auto* r = new TRichEdit(&form);
    r->LinesAdd(QStringLiteral("eins"));
    r->LinesAdd(QStringLiteral("zwei drei"));
    r->setSelection(10, 4); // "drei"
    r->setSelAttributes(clRed, 14, QFont::Bold, false);
    r->setParagraphCentered(true);
    const QTextBlock zwei = r->document()->findBlockByNumber(1);
    EXPECT_EQ(zwei.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(r->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignLeft);
    QTextCursor c(r->document());
    c.setPosition(11);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(c.charFormat().fontPointSize(), 14);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    c.setPosition(7); // "zwei" keeps the base format
    EXPECT_NE(c.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(r->SelStart(), 10);
    EXPECT_EQ(r->SelLength(), 4);
}

} // namespace

namespace {
// A font of that family that shows only its own characters.
QFont alleinGesicht(const QString& familie) {
    QFont f(familie);
    f.setPixelSize(16);
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}
} // namespace

// A player's name may hold letters that the windows' faces lack: they are drawn from another
// installed face, as the system chooses it, never left out or boxed.
TEST(Schriften, fehlendeZeichenKommenAusEinerAnderenSchrift) {
    const char32_t ayb = 0x0531; // Armenian, in no face of the Liberation family
    const QString text = QString::fromUcs4(&ayb, 1);
    const QStringList alle = QFontDatabase::families();
    if (std::none_of(alle.begin(), alle.end(), [&](const QString& f) {
            return QFontMetrics(alleinGesicht(f)).inFontUcs4(ayb);
        }))
        GTEST_SKIP() << "no installed face has the letter";
    for (const char* name : {"Arial", "AriL", "Courier New", "Liberation Mono"}) {
        SCOPED_TRACE(name);
        const QString gesicht = schriftGesicht(QString::fromLatin1(name));
        ASSERT_FALSE(QFontMetrics(alleinGesicht(gesicht)).inFontUcs4(ayb));
        QFont f(gesicht);
        f.setPixelSize(16);
        QTextLayout zeile(text, f);
        zeile.beginLayout();
        zeile.createLine();
        zeile.endLayout();
        const QList<QGlyphRun> laeufe = zeile.glyphRuns();
        ASSERT_EQ(laeufe.size(), 1);
        const QGlyphRun& lauf = laeufe.front();
        ASSERT_EQ(lauf.glyphIndexes().size(), 1);
        EXPECT_NE(lauf.glyphIndexes().front(), 0u);
        EXPECT_NE(lauf.rawFont().familyName(), gesicht);
        EXPECT_TRUE(lauf.rawFont().supportsCharacter(ayb));
    }
}
