#pragma once
// The four windows of a run, as each of them knows the others. The application object
// fills the places as it creates the windows; every window reads them through its own
// Form1 ... Form4, which follow the places.
class TForm1;
class TForm2;
class TForm3;
class TForm4;

struct TFenster {
    TForm1* Form1 = nullptr;
    TForm2* Form2 = nullptr;
    TForm3* Form3 = nullptr;
    TForm4* Form4 = nullptr;
};

class TFensterBezug {
public:
    explicit TFensterBezug(TFenster& f)
        : Form1(f.Form1), Form2(f.Form2), Form3(f.Form3), Form4(f.Form4) {}

    TForm1*& Form1;
    TForm2*& Form2;
    TForm3*& Form3;
    TForm4*& Form4;
};
