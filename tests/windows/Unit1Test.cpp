// What the main window takes over from the stored data when it is made.
#include "windows/Unit1.h"
#include "platform/Umgebung.h"
#include "windows/Unit2.h"

#include <QDir>
#include <QStandardPaths>
#include <gtest/gtest.h>

TEST(Unit1, versionstextUndEinstellungspfad) {
    TUmgebung umg;
    TForm2 form2(umg);
    TForm1 form1(umg, form2);
    EXPECT_EQ(form1.versi, QStringLiteral(" Version 1.6.7"));
    EXPECT_TRUE(form1.doku.endsWith(QStringLiteral("/zelvor_qmz.ini")));
    EXPECT_TRUE(form1.doku.startsWith(QDir::homePath())); // the tests' own home folder
}
