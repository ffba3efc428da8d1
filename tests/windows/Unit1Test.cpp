// What the main window takes over from the stored data when it is made.
#include "windows/Unit1.h"
#include "support/Heim.h"
#include "support/Programm.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

TEST(Unit1, versionstextUndEinstellungspfad) {
    TTestProgramm t;
    ASSERT_TRUE(t.erzeugt);
    const TForm1& form1 = *t.anwendung->Form1();
    EXPECT_EQ(form1.versi, QStringLiteral(" Version 1.6.7"));
    // The settings file lies in the documents folder of this test's own desktop.
    EXPECT_EQ(form1.doku, t.ordner.path() + QStringLiteral("/dokumente/zelvor_qmz.ini"));
}

// Every suite runs in a fresh home of its own, for its owner alone, never the caller's.
TEST(Unit1, eigenesHeim) {
    const QString heim = QDir::homePath();
    ASSERT_TRUE(heim.startsWith(QDir::tempPath() + u'/' + TTestHeim::namensAnfang()))
        << heim.toStdString();
    // QFile's owner, group and other bits.
    EXPECT_EQ(QFileInfo(heim).permissions() & 0x7077, 0x7000);
}
