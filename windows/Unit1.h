#pragma once
// The main window: the board, the dispenser and its pieces, the options panel, the title
// strip, and every operation of a turn, a level and a game as the player sees and hears it.
// The game object (game/Spiel.h) holds the game's state and does the steps that need no
// window; the window asks it, draws, plays the sounds and waits. The members are grouped by
// topic; each topic's code lives in its own Unit1<Topic>.cpp.
#include "game/Formen.h"
#include "game/Gitter.h"
#include "game/Spiel.h"
#include "platform/bausteine/Bitmap.h"
#include "platform/bausteine/Form.h"
#include "platform/dienste/Farben.h"
#include "platform/dienste/Uhr.h"
#include "windows/Fenster.h"

#include <QString>
#include <array>
#include <cstdint>

class TEdit;
class TGleitbild;
class TFarbButton;
class TImage;
class TLabel;
class TRadio;
class TTimer;
class teile;

class TForm1 : public TForm, public TFensterBezug, private TSpielHoerer {
    Q_OBJECT
public:
    // Builds the window (FormCreate); Form2 must exist already.
    TForm1(TUmgebung& umgebung, TFenster& fenster);
    // Runs FormDestroy, which writes the settings.
    ~TForm1() override;

    // The game on the board: its state and the steps of a turn. The window draws what it
    // says, plays the sounds and does the waiting.
    TSpiel& spiel() { return FSpiel; }
    const TSpiel& spiel() const { return FSpiel; }

    // ---- Controls, bottom to top (Unit1Form.cpp describes them) ----
    TImage* hig = nullptr;
    TLabel* Label1 = nullptr; // title strip
    TImage* aus = nullptr;
    TImage* min = nullptr;
    TLabel* Label2 = nullptr; // version or clock text
    TImage* feld = nullptr;   // the board
    TImage* Image1 = nullptr; // title icon
    TRadio* Radio1 = nullptr;
    TRadio* Radio2 = nullptr;
    TRadio* Radio3 = nullptr;
    TLabel* LabelR1 = nullptr;
    TLabel* LabelR2 = nullptr;
    TLabel* LabelR3 = nullptr;
    TImage* geber = nullptr; // the dispenser
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* pkt = nullptr; // score
    TRadio* Radio6 = nullptr;
    TLabel* LabelR6 = nullptr;
    TRadio* Radio7 = nullptr;
    TLabel* LabelR7 = nullptr;
    TImage* i2 = nullptr;
    TImage* i3 = nullptr;
    TImage* i1 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr; // target
    TImage* laut = nullptr;
    TLabel* LabelR4 = nullptr;
    TRadio* Radio4 = nullptr;
    TLabel* LabelR5 = nullptr;
    TRadio* Radio5 = nullptr;
    TImage* i4 = nullptr;
    TImage* i5 = nullptr;
    TImage* ellg = nullptr;
    TImage* fbz = nullptr;
    TFarbButton* wiederholen = nullptr;
    TImage* Image2 = nullptr; // glow around the start button
    TFarbButton* start = nullptr;
    TLabel* LabelR8 = nullptr;
    TRadio* Radio8 = nullptr;
    TImage* alles = nullptr; // snapshot of the game area
    TImage* stern = nullptr;
    TImage* best = nullptr;
    TImage* Image3 = nullptr; // grey title icon
    TEdit* Edit1 = nullptr;   // game number
    TTimer* Timer1 = nullptr; // animations
    TTimer* Timer2 = nullptr; // the clock

    // ---- Start and life of the window (Unit1.cpp, Unit1Leben.cpp) ----
    int hoehe = 0;
    int bis = 0;
    int wo = 0;
    bool schon = false;
    // Where the slide out has put the window. A window manager may keep part of a window
    // on the screen; the slide still ends after its own number of ticks.
    int rausTop = 0;
    // Carries the window's picture through the slides where the desktop would not let the
    // window itself leave the screen.
    TGleitbild* gleitbild = nullptr;
    QString doku;
    QString versi;
    QString emerk;
    void FormCreate();
    void FormShow() override;
    void FormCloseQuery(bool& CanClose) override;
    void FormClose() override;
    void FormDestroy();

    // ---- The board (Unit1Brett.cpp) ----
    int m3 = 21; // drop tolerance in pixels
    bool einzel(teile* img, int X, int Y);
    void dieses(teile* img);
    bool passt();
    void makefeld(int z);
    void anfang();
    void rahmen(TImage* img);
    void makegeber();
    void l3();
    void zusatz();
    void standard();

    // ---- Piece pictures (Unit1Steine.cpp) ----
    static constexpr std::array<TColor, 6> f1{clRed,      0x0000D800, 0x00EE0060,
                                              0x030099FF, 0x0000DDDD, 0x00E000E0};
    void makeEins(teile* img, art a, TColor f);
    void faerben(TColor Farbe, bool n);
    void laden(TBitmap& bp, int lv);
    bool isweiss(teile* img, int X, int Y);
    void markieren(teile* img);

    // ---- Dealing (Unit1Geben.cpp) ----
    std::array<teile*, 3> aoi{};
    void neu(QObject* Sender);
    void ExecuteMethod(QObject* Sender, const QString& Bezeichnung);
    void vorbereitung();
    void fll();
    void stelle();
    void part001();
    void part002();
    void part003();
    void part004();
    void part005();
    void part006();
    void part007();
    void part008();
    void part009();
    void part010();
    void part011();

    // ---- Line clearing (Unit1Testen.cpp) ----
    TBitmap sterne;
    void testen();
    void fresh();

    // ---- Dragging and dropping (Unit1Ziehen.cpp) ----
    int diffw = 0;
    int diffs = 0;
    int orix = 0;
    int oriy = 0;
    void myMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                     int Y);
    void myMouseMove(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                     int Y);
    void myMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                   int Y);
    void festlegen(QWidget* tco);
    // p: the pointer's screen position, as the motion reported it.
    void verschieben(QWidget* tco, QPoint p);
    void prfn(teile* img);
    void zurueck(TImage* img);
    void rutsch(TImage* Sender, QPoint wohin);
    void kursor();
    void bruch();

    // ---- Game flow (Unit1Ablauf.cpp) ----
    bool einmal = false;
    void startClick(QObject* Sender);
    void wiederholenMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                              int X, int Y);
    void wiederholenMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                            int X, int Y);
    void zufall();
    void danach();
    void eleer();
    void medt();
    bool abbrechen(bool b);
    void teil(bool au);
    void f2l2(TColor c);
    void ende();

    // ---- Levels, targets and score (Unit1Level.cpp) ----
    int o = 0;
    void setnull();
    int seto(int lv);
    void makelevel();
    void setziel(bool z);
    void setzen();
    void makepunkte();
    void eintrag();

    // ---- Clock, pause and animations (Unit1Uhr.cpp) ----
    int tgr = 0;
    QString Lzeit();
    void Timer2Timer();
    void L2();
    bool ispause();
    void nachpause();
    void myActivate();
    void myDeActivate();
    void myrestore();
    void Timer1Timer();
    void myTimer2();
    void myTimer();
    void rausTimer();

    // ---- Options panel and settings (Unit1Optionen.cpp) ----
    bool tn = true;
    void Radio1Change(QObject* Sender);
    void gelb(TRadio* Sender);
    void drei();
    void drei_frb(TRadio* r, TLabel* l);
    void Radio8Change(QObject* Sender);
    // The press on any of LabelR1 ... LabelR7.
    void LabelR1MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                          int X, int Y);
    void LabelR8MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                          int X, int Y);
    void Edit1KeyPress(QObject* Sender, QChar& Key);
    void fbzMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                      int Y);
    void fbzMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                    int Y);
    void makeenable(bool b, bool n);
    void makeenable_frb(TRadio* r, TLabel* l);
    void lesen();
    bool schreiben();
    // Single-coloured pieces chosen.
    bool einfarbig() const;

    // ---- Secondary windows over the frozen game area (Unit1Holen.cpp) ----
    bool rmerk = false;
    void holen(TForm* fm);
    void bestMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                     int Y);
    void nachbest();

    // ---- Sound (Unit1Klang.cpp) ----
    bool ton = true;
    void sound(const QString& name = QString(), int mode = 1, bool doch = false);
    void tonbild();
    void lautMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                     int Y);

    // ---- Window chrome (Unit1Rahmen.cpp) ----
    void Label1MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                         int X, int Y);
    void Label1MouseMove(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                         int X, int Y);
    void Label1MouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                       int Y);
    void Label1DblClick(QObject* Sender);
    void verschiebenx(QWidget* tco);
    void ausMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                      int Y);
    void lautMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                       int Y);
    void ausMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                    int Y);
    void minMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                    int Y);
    void leucht(bool auch);
    void FormKeyUp(int Key) override;
    void OnMove() override;

protected:
    // Coming back from the task bar is the application's restore.
    void changeEvent(QEvent* e) override;

private:
    TSpiel FSpiel;
    void zielGesetzt(int ziel) override;
    void uhrGestartet() override;
    void satzBauen(int n);
    void levelAn(QObject* Sender, bool istaste);
    void levelAus(bool istaste);
    void abwurf(teile* P, QPoint c);
    void raus(teile* P);
    // The pointer shown again after a drag, and the drop over.
    void zeigerWieder();
    void verdrahten();
    // Centres a control horizontally over the game-number box.
    void ueberEdit1(QWidget* w);
    // A level number on a level picture, in the style makelevel gives the pictures.
    void levelZahl(TImage* img, int n);
};
