// Every window's form description, built: each control stands as its row says, in the
// row's stacking order.
#include "controls/FarbButton.h"
#include "controls/Radio.h"
#include "platform/bausteine/Edit.h"
#include "platform/bausteine/Form.h"
#include "platform/bausteine/Image.h"
#include "platform/bausteine/Label.h"
#include "platform/bausteine/Panel.h"
#include "platform/bausteine/RichEdit.h"
#include "platform/dienste/Ressourcen.h"
#include "support/Programm.h"
#include "windows/Unit1Form.h"
#include "windows/Unit2Form.h"
#include "windows/Unit3Form.h"
#include "windows/Unit4Form.h"

#include <QFontInfo>
#include <gtest/gtest.h>
#include <string_view>

namespace {

// Builds forms from tables of TKontrolle rows and compares the resulting widgets with those rows.
// bauen turns a table into controls and returns a lookup by name; the parametrised test walks the
// same table again, fetches each control and hands it to pruefen, which checks what the kinds
// share and then what belongs to one kind. Sibling order is compared per parent at the end. The
// later tests use small tables of their own for radio groups, for storing controls in form members
// and for a row that contradicts its member's type.
struct TFall {
    const char* fenster;
    std::span<const TKontrolle> (*tabelle)();
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is reported by its window
// name instead of a dump of the struct's bytes.
void PrintTo(const TFall& f, std::ostream* os) {
    *os << f.fenster;
}

class Beschreibung : public ::testing::TestWithParam<TFall> {
protected:
    // Made afresh for each case and destroyed after the test body, so it outlives the form that is
    // built on its umg.
    TTestUmgebung t;
};

// The face each name of the rows stands for: the Windows faces by their metric twins.
QString gesicht(std::string_view name) {
    if (name == "Arial" || name == "AriL") return QStringLiteral("Liberation Sans");
    if (name == "Courier New") return QStringLiteral("Liberation Mono");
    // A string_view need not end in a null character, so the length is passed along.
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

// A null Schrift or a Pixel of 0 leaves that property unchecked; the weight is compared in every
// case.
void schriftPruefen(const TKontrolle& k, const QFont& f) {
    if (k.Schrift) {
        // Asked for by that face itself, and shown in it.
        EXPECT_EQ(f.family(), gesicht(k.Schrift));
        // QFont only repeats the family requested, while QFontInfo resolves it: without the face
        // installed, the check above passes and this one fails.
        EXPECT_EQ(QFontInfo(f).family(), gesicht(k.Schrift));
    }
    if (k.Pixel) {
        EXPECT_EQ(f.pixelSize(), k.Pixel);
    }
    EXPECT_EQ(f.bold(), k.Fett);
}

// A failed ASSERT returns from this function only; the calling test goes on with its next row.
void pruefen(const TKontrolle& k, QWidget* w) {
    SCOPED_TRACE(k.Glied.Name);
    // A negative Left leaves x open. With Left -1 and Top 40, only y == 40 is required.
    if (k.Left >= 0) {
        EXPECT_EQ(w->pos(), QPoint(k.Left, k.Top));
    }
    EXPECT_EQ(w->y(), k.Top);
    if (k.Width > 0) {
        EXPECT_EQ(w->size(), QSize(k.Width, k.Height));
    }
    // The form is never shown here, and Qt calls the children of an unshown window not visible;
    // isHidden gives the control's own state.
    EXPECT_EQ(!w->isHidden(), k.Sichtbar);
    EXPECT_EQ(w->toolTip(), k.Hinweis ? QString::fromUtf8(k.Hinweis) : QString());
    const QString text = k.Text ? QString::fromUtf8(k.Text) : QString();
    // Kinds that are no TGraphicControl yield null and skip this; the Edit and Panel cases compare
    // Aktiv themselves.
    if (auto* g = qobject_cast<TGraphicControl*>(w)) {
        EXPECT_EQ(g->Cursor(), k.Cursor);
        EXPECT_EQ(g->Enabled(), k.Aktiv);
    }
    switch (k.Art) {
    case TKontrollArt::Image: {
        auto* i = qobject_cast<TImage*>(w);
        ASSERT_TRUE(i);
        EXPECT_EQ(i->Transparent(), k.Transparent);
        EXPECT_EQ(i->Tag, k.Tag);
        if (k.Bild) {
            const QImage b = ressourcen::bild(QString::fromLatin1(k.Bild));
            // Two null images compare equal, so a missing resource could otherwise pass unnoticed.
            ASSERT_FALSE(b.isNull());
            // QImage equality also compares the pixel format, hence the conversion before
            // comparing.
            EXPECT_EQ(i->Picture.Bild, b.convertToFormat(QImage::Format_RGB32));
            EXPECT_EQ(i->size(), b.size());
        }
        break;
    }
    case TKontrollArt::Label: {
        auto* l = qobject_cast<TLabel*>(w);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->Caption(), text);
        schriftPruefen(k, l->font());
        EXPECT_EQ(l->FontColor(), k.Schriftfarbe);
        if (k.Farbe) {
            EXPECT_EQ(l->Color(), *k.Farbe);
        }
        EXPECT_EQ(l->Transparent(), k.Transparent);
        EXPECT_EQ(l->AutoSize(), k.AutoSize);
        EXPECT_EQ(l->Layout(), k.Lage);
        EXPECT_EQ(l->Alignment(), k.Ausrichtung);
        // An automatic size must equal the measured text; if the row also gives a Width, both have
        // to agree.
        if (k.AutoSize) {
            EXPECT_EQ(l->size(), l->textGroesse());
        }
        break;
    }
    case TKontrollArt::Edit: {
        auto* e = qobject_cast<TEdit*>(w);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->Text(), text);
        schriftPruefen(k, e->font());
        EXPECT_EQ(e->FontColor(), k.Schriftfarbe);
        // An edit without Farbe must be white, whereas the label, rich edit and button cases leave
        // an unset colour unchecked.
        EXPECT_EQ(e->Color(), k.Farbe.value_or(clWhite));
        EXPECT_EQ(e->MaxLength(), k.MaxLength);
        EXPECT_EQ(e->isEnabled(), k.Aktiv);
        break;
    }
    case TKontrollArt::Panel: {
        auto* p = qobject_cast<TPanel*>(w);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->Enabled(), k.Aktiv);
        break;
    }
    case TKontrollArt::RichEdit: {
        auto* r = qobject_cast<TRichEdit*>(w);
        ASSERT_TRUE(r);
        schriftPruefen(k, r->font());
        if (k.Farbe) {
            EXPECT_EQ(r->Color(), *k.Farbe);
        }
        EXPECT_TRUE(r->isReadOnly());
        break;
    }
    case TKontrollArt::FarbButton: {
        auto* b = qobject_cast<TFarbButton*>(w);
        ASSERT_TRUE(b);
        // A row without text still expects one entry, an empty string, not an empty list.
        EXPECT_EQ(b->Words(), QStringList{text});
        schriftPruefen(k, b->font());
        EXPECT_EQ(b->FontColor(), k.Schriftfarbe);
        if (k.Farbe) {
            EXPECT_EQ(b->Colour(), *k.Farbe);
        }
        if (k.Rahmen) {
            EXPECT_EQ(b->FrameColour(), *k.Rahmen);
        }
        break;
    }
    case TKontrollArt::Radio: {
        auto* r = qobject_cast<TRadio*>(w);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Tag, k.Tag);
        EXPECT_EQ(r->GroupIndex(), k.Gruppe);
        EXPECT_EQ(r->GroupLock(), k.Sperre);
        EXPECT_EQ(r->Checked(), k.Checked);
        EXPECT_EQ(r->PointColor(), k.Punkt);
        EXPECT_EQ(r->BrightGround(), k.Hell);
        EXPECT_EQ(r->size(), QSize(12, 12));
        break;
    }
    }
}

TEST_P(Beschreibung, jedesControlWieSeineZeileInSeinerReihenfolge) {
    // A plain TForm serves every table, because bauen also makes the controls when the form lacks
    // the members the rows name.
    TForm form(t.umg);
    const auto tabelle = GetParam().tabelle();
    const TKontrollen c = bauen(form, tabelle);
    // Rows of different parents may interleave: A, P, X in P, B gives A, P, B for the form and X
    // for P.
    std::map<QWidget*, std::vector<QString>> stapel; // rows in order, by parent
    for (const TKontrolle& k : tabelle) {
        QWidget* w = c.finde(QString::fromLatin1(k.Glied.Name));
        ASSERT_TRUE(w) << k.Glied.Name;
        EXPECT_EQ(w->objectName(), QString::fromLatin1(k.Glied.Name));
        EXPECT_EQ(w->parentWidget(), k.In ? c.finde(QString::fromLatin1(k.In)) : &form);
        pruefen(k, w);
        stapel[w->parentWidget()].push_back(w->objectName());
    }
    // Later siblings are drawn over earlier ones.
    for (const auto& [eltern, namen] : stapel) {
        // Qt appends new children to this list and raise() moves one to its end, so it mirrors the
        // stacking. Non-widget children are skipped; a widget without a row makes the lists
        // differ.
        std::vector<QString> ist;
        for (QObject* o : eltern->children())
            if (o->isWidgetType()) ist.push_back(o->objectName());
        EXPECT_EQ(ist, namen);
    }
    EXPECT_FALSE(form.wirdGeladen);
}

// The lambda's result becomes part of the test name, so each fenster must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Fenster, Beschreibung,
                         ::testing::Values(TFall{"Form1", form1Tabelle},
                                           TFall{"Form2", form2Tabelle},
                                           TFall{"Form3", form3Tabelle},
                                           TFall{"Form4", form4Tabelle}),
                         [](const auto& info) { return std::string(info.param.fenster); });

// The form's loading flag keeps the radio buttons silent while they take their states.
TEST(Beschreibung, beimBauenMeldetKeinRadioEineAenderung) {
    TTestUmgebung t;
    TForm form(t.umg);
    int meldungen = 0;
    // Both rows claim group 1, which can hold only one checked radio.
    const TKontrolle zeilen[] = {
        {.Glied = {"a"}, .Art = TKontrollArt::Radio, .Gruppe = 1, .Checked = true},
        {.Glied = {"b"}, .Art = TKontrollArt::Radio, .Gruppe = 1, .Checked = true},
    };
    const TKontrollen c = bauen(form, zeilen);
    auto* a = qobject_cast<TRadio*>(c.finde("a"));
    auto* b = qobject_cast<TRadio*>(c.finde("b"));
    // Both radios raise the same counter, so the 1 expected below is their total.
    a->OnChange = b->OnChange = [&](QObject*) { ++meldungen; };
    EXPECT_FALSE(a->Checked()); // the later one took the group over
    EXPECT_TRUE(b->Checked());
    a->setcheck(true);
    EXPECT_EQ(meldungen, 1);
}

// The members start as null, so finding them set afterwards shows that bauen stored the controls.
class TZweiGlieder : public TForm {
public:
    using TForm::TForm;
    TImage* bild = nullptr;
    TLabel* text = nullptr;
};
const TKontrolle zweiZeilen[] = {
    {.Glied = glied<&TZweiGlieder::bild>, .Art = TKontrollArt::Image},
    {.Glied = glied<&TZweiGlieder::text>, .Art = TKontrollArt::Label, .Text = "x"},
};

// Each row's control goes into the member it names, and takes the member's name; a window of
// another class gets the controls but no member of it is touched.
TEST(Beschreibung, jedeZeileSetztIhrGliedUndTraegtSeinenNamen) {
    TTestUmgebung t;
    TZweiGlieder f(t.umg);
    const TKontrollen c = bauen(f, zweiZeilen);
    ASSERT_TRUE(f.bild);
    ASSERT_TRUE(f.text);
    // Member and lookup must give the same object, not merely two controls of one name.
    EXPECT_EQ(f.bild, c.finde(QStringLiteral("bild")));
    EXPECT_EQ(f.text, c.finde(QStringLiteral("text")));
    EXPECT_EQ(f.bild->objectName(), QStringLiteral("bild"));
    EXPECT_EQ(f.text->Caption(), QStringLiteral("x"));
    EXPECT_EQ(f.text->parentWidget(), &f);
    TForm fremd(t.umg);
    const TKontrollen d = bauen(fremd, zweiZeilen);
    EXPECT_TRUE(qobject_cast<TLabel*>(d.finde(QStringLiteral("text"))));
}

// A row whose kind its member cannot hold is a fault of the program: it stops at once and
// names the control.
TEST(Beschreibung, eineZeileAndererArtAlsIhrGliedHaeltAn) {
    // The member is a TImage pointer, but the row asks for a label.
    const TKontrolle falsch[] = {{.Glied = glied<&TZweiGlieder::bild>, .Art = TKontrollArt::Label}};
    // The block runs in a child process, so stopping there does not end the test run; the text is
    // a pattern matched against that process's error output.
    EXPECT_DEATH(
        {
            TTestUmgebung t;
            TZweiGlieder f(t.umg);
            bauen(f, falsch);
        },
        "control bild is not of its member's kind");
}

} // namespace
