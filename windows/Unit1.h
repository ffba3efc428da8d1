#pragma once
// The main window. It carries the game: the board, the dispenser and its pieces, and the
// operations of a turn. Their code lives in the folders of their subsystems.
#include "game/Formen.h"
#include "game/Gitter.h"
#include "platform/Bitmap.h"
#include "platform/Farben.h"
#include "platform/Form.h"

#include <QString>
#include <array>
#include <cstdint>

class TForm2;
class TImage;
class teile;

class TForm1 : public TForm {
    Q_OBJECT
public:
    TForm1(TUmgebung& umgebung, TForm2& form2);
    ~TForm1() override;

    TForm2& Form2;

    // The settings file's path and the version text of the status line.
    QString doku;
    QString versi;

    // The board and the fit test.
    gtt gitter;
    int anzahl = 8;
    int m3 = 21;   // drop tolerance in pixels
    int hoehe = 0; // height of the play area below the title strip
    TImage* feld = nullptr;
    TImage* geber = nullptr;
    bool einzel(teile* img, int X, int Y);
    void dieses(teile* img);
    bool passt();
    void makefeld(int z);
    void anfang();
    void makegeber();

    // Piece shapes and pictures.
    static constexpr std::array<TColor, 6> f1{0x000000FF, 0x0000D800, 0x00EE0060,
                                              0x030099FF, 0x0000DDDD, 0x00E000E0};
    static constexpr TColor einfarbigeFarbe = 0x00FF99BB;
    static constexpr TColor markierGrau = 0x00CFCFCF;
    void makeEins(teile* img, art a, TColor f);
    void faerben(TColor Farbe, bool n);
    void laden(TBitmap& bp, int lv);
    bool isweiss(teile* img, int X, int Y);
    void markieren(teile* img);

    // Dealing.
    std::array<teile*, 3> aoi{};
    std::array<int, 3> ix{255, 255, 255};
    std::uint8_t ax = 0;
    int merk = -1;
    int weg = 0;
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

    // Line clearing.
    TBitmap sterne;
    void testen();
    void fresh();

    // Game state used by the turn.
    int punkte = 0;
    int level = 1;
    bool durch = false;
    bool endeda = false;
    bool isdown = false;
    bool akt = false;
    bool nicht = false;
    void ende();
    void bruch();

    // Single-coloured pieces chosen.
    bool einfarbig() const { return FEinfarbig; }
    void setEinfarbig(bool b) { FEinfarbig = b; }

    // Sound.
    bool ton = true;
    TImage* laut = nullptr;
    void sound(const QString& name = QString(), int mode = 1, bool doch = false);
    void tonbild();
    void lautMouseUp(TImage* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                     int Y);

private:
    void satzBauen(int n);
    bool FEinfarbig = true;
};
