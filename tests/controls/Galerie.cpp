// Shows both self-drawn controls in all their looks on one picture, enlarged four times.
//   controls_gallery [out.png] [--zeigen SEKUNDEN]
// Without --zeigen it renders off-screen; with it the window also stays on the display for
// that long, for a screenshot of the real thing.
#include "controls/FarbButton.h"
#include "controls/Radio.h"
#include "platform/bausteine/Form.h"
#include "platform/bausteine/Schriften.h"
#include "platform/dienste/Umgebung.h"
#include "support/Programm.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cstdio>
#include <vector>

namespace {

// Caption for the picture; `wo` is the left end of the text's baseline, not a top corner, because
// it goes to drawText as a point.
struct Beschriftung {
    QPoint wo;
    QString text;
};

// Draws only the ground and the captions; the controls are child widgets that paint themselves on
// top. Both lists are read anew on each paint, so main fills them before show() and grab() and
// needs no explicit update().
class Tafel : public TForm {
public:
    explicit Tafel(TUmgebung& u) : TForm(u) {}
    std::vector<Beschriftung> texte;
    // Used twice in painting: as the areas to fill, and as the test for which captions need dark
    // text.
    std::vector<QRect> helleFlaechen;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(96, 72, 172)); // the windows' violet
        for (const QRect& r : helleFlaechen) p.fillRect(r, QColor(230, 230, 255));
        QFont f(QStringLiteral("Liberation Sans"));
        // Sized in pixels rather than points, so the captions keep their height whatever the
        // screen's resolution.
        f.setPixelSize(10);
        p.setFont(f);
        for (const auto& t : texte) {
            bool hell = false;
            // Only the caption's starting point counts. With the light strip from y 262 to 329, a
            // caption at y 301 turns dark, while one at y 241 stays white.
            for (const QRect& r : helleFlaechen) hell |= r.contains(t.wo);
            p.setPen(hell ? QColor(60, 40, 120) : QColor(Qt::white));
            p.drawText(t.wo, t.text);
        }
    }
};

QFont schrift(int px) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(px);
    f.setBold(true);
    return f;
}

// Sends a press with no release, so the button is still held when the picture is taken. sendEvent
// delivers before it returns, which lets the event live on the stack and needs no running event
// loop.
void druecken(QWidget* w) {
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Counterpart of druecken. The left button is named as the cause but is missing from the buttons
// still held, as Qt reports a release.
void loslassen(QWidget* w) {
    QMouseEvent e(QEvent::MouseButtonRelease, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)),
                  Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Stands in for a real pointer, which an off-screen run doesn't have.
void betreten(QWidget* w) {
    QEnterEvent e(QPointF(5, 5), QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(w, &e);
}

} // namespace

int main(int argc, char** argv) {
    QString aus = QStringLiteral("controls_gallery.png");
    int zeigen = 0;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == QLatin1String("--zeigen") && i + 1 < argc)
            zeigen = atoi(argv[++i]);
        else
            aus = a;
    }
    // Must come before QApplication is constructed, since that is when Qt picks its platform
    // plugin. A platform already set in the environment is kept.
    if (!zeigen && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    schriftenEinrichten();

    TTestUmgebung t;
    Tafel tafel(t.umg);
    tafel.resize(760, 330);

    // Builds one button with the common look and its caption, and returns it so the caller can
    // change single properties or send it events. The form is the parent and deletes the button.
    const auto knopf = [&](int x, int y, int w, int h, const QString& worte, TColor farbe, int px,
                           const QString& titel) {
        auto* b = new TFarbButton(&tafel);
        b->setGeometry(x, y, w, h);
        b->setFont(schrift(px));
        b->setFontColor(0x00FFFFFE);
        b->setschatten(clBlack);
        b->setFrameColour(0x0031B2FF);
        b->setschrift(worte);
        b->setfarbe(farbe);
        // The baseline lies 12 pixels below the button's lower edge: for y 10 and height 30 that
        // is 52.
        tafel.texte.push_back({QPoint(x, y + h + 12), titel});
        return b;
    };

    // Row 1: the start button in each of its states.
    int x = 10;
    knopf(x, 10, 89, 30, "Start", 0x00CE8880, 16, "erhaben");
    x += 100;
    druecken(knopf(x, 10, 89, 30, "Start", 0x00CE8880, 16, "gedrueckt"));
    x += 100;
    knopf(x, 10, 89, 30, "Start", 0x00CE8880, 16, "gesperrt")->SetEnabled(false);
    x += 100;
    // The pointer is kept because the enter event follows only after show().
    auto* schwebe = knopf(x, 10, 89, 30, "Start", 0x00CE8880, 16, "Maus darueber");
    schwebe->setCaptureFrame(true);
    x += 100;
    auto* rast = knopf(x, 10, 89, 30, "Start", 0x00CE8880, 16, "eingerastet");
    rast->setlock(true);
    x += 100;
    knopf(x, 10, 89, 30, "Neu", 0x008F99DE, 16, "Neu");
    x += 100;
    druecken(knopf(x, 10, 89, 30, "Neu", 0x008F99DE, 16, "Neu gedrueckt"));

    // Row 2: the repeat button and the answer buttons of both questions.
    knopf(10, 70, 124, 32, "Wiederholen", 0x00808040, 13, "wiederholen");
    knopf(150, 70, 100, 30, "Ja", 0x00FF8080, 16, "Ja (abbrechen)");
    knopf(260, 70, 100, 30, "Nein", 0x00FF8080, 16, "Nein");
    knopf(370, 70, 100, 30, "Ja", 0x006E00AF, 16, "Ja (beenden)");
    druecken(knopf(480, 70, 100, 30, "Nein", 0x006E00AF, 16, "Nein gedrueckt"));
    auto* grauAus = knopf(590, 70, 100, 30, "Nein", 0x00FF8080, 16, "gesperrt, flach");
    grauAus->setverlauf(false);
    grauAus->SetEnabled(false);

    // Row 3: flat faces, several lines, spacing and the accelerator.
    auto* flach = knopf(10, 130, 89, 30, "Flach", 0x00CE8880, 16, "ohne Verlauf");
    flach->setverlauf(false);
    auto* flachUnten = knopf(110, 130, 89, 30, "Flach", 0x00CE8880, 16, "ohne, gedrueckt");
    flachUnten->setverlauf(false);
    druecken(flachUnten);
    knopf(210, 130, 120, 48, "Zwei Zeilen\nund ein langer Umbruch", 0x00808040, 13, "zwei Zeilen");
    auto* links = knopf(340, 130, 100, 30, "Links", 0x00CE8880, 16, "Abstand 5/4");
    links->setoffsl(5);
    links->setoffst(4);
    knopf(450, 130, 89, 30, "&Start", 0x00CE8880, 16, "Taste S");
    knopf(550, 130, 89, 30, "&Start", 0x00CE8880, 16, "& als Zeichen")->setAccel(false);
    auto* weiss = knopf(650, 130, 89, 30, "Weiss", 0x00CE8880, 16, "weisse Schrift");
    weiss->setFontColor(clWhite);
    // Belongs to row 2 by position: the button before it ends at x 690, and this one fills 700 to
    // 755 of the form's 760 pixels.
    knopf(700, 70, 55, 30, "Ohne", 0x00FF8080, 16, "ohne 3D")->setdoppel(false);

    // Row 4 and 5: radio buttons in every colour, checked and not, on both grounds.
    tafel.helleFlaechen.push_back(QRect(0, 262, 760, 68));
    const TRadioColor farben[] = {TRadioColor::trcRed,     TRadioColor::trcBlue,
                                  TRadioColor::trcGreen,   TRadioColor::trcYellow,
                                  TRadioColor::trcFuchsia, TRadioColor::trcOrange};
    // Runs parallel to `farben` through the same index, so a new colour needs an entry in both
    // arrays and a higher loop limit of 6.
    const char* namen[] = {"rot", "blau", "gruen", "gelb", "fuchsia", "orange"};
    for (int reihe = 0; reihe < 2; ++reihe) {
        const int y = reihe == 0 ? 215 : 275;
        const bool hellerGrund = reihe == 1;
        for (int i = 0; i < 6; ++i) {
            const int rx = 10 + i * 100;
            // Three radios per colour, 20 pixels apart: for i = 1 they stand at x 110, 130 and
            // 150. The first keeps its initial state, the second is unchecked, the third is only
            // disabled.
            for (int k = 0; k < 3; ++k) {
                auto* r = new TRadio(&tafel);
                r->move(rx + k * 20, y);
                r->setPunkt(farben[i]);
                r->sethell(hellerGrund);
                if (k == 1) r->setcheck(false);
                if (k == 2) r->SetEnabled(false);
            }
            tafel.texte.push_back({QPoint(rx, y + 26), QString::fromLatin1(namen[i])});
        }
        tafel.texte.push_back(
            {QPoint(620, y + 10), hellerGrund ? "heller Grund" : "dunkler Grund (113)"});
    }
    tafel.texte.push_back({QPoint(10, 205), "je: an, aus, gesperrt"});

    tafel.show();
    betreten(schwebe);
    // Press and release together make a full click, so what the picture shows is the state left
    // behind by `setlock(true)`, not a button still held down.
    druecken(rast);
    loslassen(rast);

    // Taken after all the events above, since grab() renders the form and its children as they are
    // at this moment.
    const QImage bild = tafel.grab().toImage();
    // scaled() defaults to the fast transformation, which repeats pixels instead of smoothing
    // them. At a device pixel ratio of 1, 760 x 330 becomes 3040 x 1320.
    const QImage gross = bild.scaled(bild.size() * 4); // every pixel a 4 x 4 block
    // Qt derives the format from the file name's suffix, so an unknown suffix fails here just like
    // an unwritable path, and the window is then not held open.
    if (!gross.save(aus)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(aus));
        return 1;
    }
    std::printf("%s\n", qPrintable(aus));
    if (zeigen > 0) {
        // The timer takes milliseconds, so 5 becomes 5000. It can only fire inside exec(), which
        // then returns 0 through quit().
        QTimer::singleShot(zeigen * 1000, &app, &QApplication::quit);
        return app.exec();
    }
    return 0;
}
