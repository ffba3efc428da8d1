// The window's key preview: every key of the window, pressed and released, reaches the
// window once and before the control that has the focus, which then gets it all the same.
#include "platform/bausteine/Form.h"
#include "platform/dienste/Umgebung.h"
#include "support/Programm.h"
#include "support/Taste.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using TLog = std::vector<std::string>;

// Records each key code the window's two hooks receive, in the log the controls write to as well,
// so one list shows who came first. The log is held by reference and must outlive the window.
class TProbe : public TForm {
public:
    TProbe(TUmgebung& u, TLog& log) : TForm(u), FLog(log) {}

protected:
    void FormKeyDown(int Key) override { FLog.push_back("Fenster ab " + std::to_string(Key)); }
    void FormKeyUp(int Key) override { FLog.push_back("Fenster auf " + std::to_string(Key)); }

private:
    TLog& FLog;
};

// A control that wants the keys, and one that passes them on.
template <class Basis> class TMitschrift : public Basis {
public:
    TMitschrift(QWidget* p, TLog& log) : Basis(p), FLog(log) {
        this->setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        FLog.push_back("Control ab");
        Basis::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        FLog.push_back("Control auf");
        Basis::keyReleaseEvent(e);
    }

private:
    TLog& FLog;
};

struct TFokusFall {
    const char* name;
    int fokus; // 0 none, 1 the box, 2 the label
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TFokusFall.
void PrintTo(const TFokusFall& f, std::ostream* os) {
    *os << f.name;
}
class FormTastenvorschau : public ::testing::TestWithParam<TFokusFall> {};

TEST_P(FormTastenvorschau, dasFensterSiehtJedeTasteEinmalUndZuerst) {
    TTestUmgebung t;
    TLog log;
    TProbe form(t.umg, log);
    auto* box = new TMitschrift<QLineEdit>(&form, log);
    auto* label = new TMitschrift<QLabel>(&form, log);
    box->setGeometry(0, 0, 100, 20);
    label->setGeometry(0, 30, 100, 20);
    form.resize(200, 100);
    form.show();
    ASSERT_TRUE(hatFokus(&form));
    const int fokus = GetParam().fokus;
    if (fokus == 1) box->setFocus();
    if (fokus == 2) label->setFocus();
    // Showing the window may have given a child the focus, which would spoil the case without one.
    if (fokus == 0 && form.focusWidget()) form.focusWidget()->clearFocus();
    log.clear();
    taste(&form, Qt::Key_Escape);
    taste(&form, Qt::Key_5);
    // Escape arrives as 27, not as Qt's own 0x01000000, while the digit 5 is 53 in both.
    if (fokus == 0)
        EXPECT_EQ(log,
                  (TLog{"Fenster ab 27", "Fenster auf 27", "Fenster ab 53", "Fenster auf 53"}));
    else
        EXPECT_EQ(log, (TLog{"Fenster ab 27", "Control ab", "Fenster auf 27", "Control auf",
                             "Fenster ab 53", "Control ab", "Fenster auf 53", "Control auf"}));
    // Only the focused box takes the 5; Escape adds no text.
    EXPECT_EQ(box->text(), fokus == 1 ? QStringLiteral("5") : QString());
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Fokus, FormTastenvorschau,
                         ::testing::Values(TFokusFall{"keiner", 0}, TFokusFall{"imFeld", 1},
                                           TFokusFall{"aufDemLabel", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
