// What the main window takes over from the stored data when it is made.
#include "windows/Unit1.h"
#include "platform/Umgebung.h"
#include "support/Heim.h"
#include "support/QtDruck.h"
#include "windows/Unit2.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(Unit1, versionstext) {
    TUmgebung umg;
    TForm2 form2(umg);
    TForm1 form1(umg, form2);
    EXPECT_EQ(form1.versi, QStringLiteral(" Version 1.6.7"));
}

// The settings live in the documents folder, or in the home folder while there is none; the
// home is the suite's own fresh one, never the caller's.
TEST(Unit1, einstellungspfadImEigenenHeim) {
    const QString heim = QDir::homePath();
    ASSERT_TRUE(heim.startsWith(QDir::tempPath() + u'/' + TTestHeim::namensAnfang()))
        << heim.toStdString();
    // For its owner alone (QFile's owner, group and other bits).
    ASSERT_EQ(QFileInfo(heim).permissions() & 0x7077, 0x7000);
    const QDir h(heim);
    ASSERT_FALSE(h.exists(QStringLiteral("Documents")));
    const struct {
        bool dokumente;
        QString erwartet;
    } faelle[] = {
        {false, heim + QStringLiteral("/zelvor_qmz.ini")},
        {true, heim + QStringLiteral("/Documents/zelvor_qmz.ini")},
    };
    for (const auto& f : faelle) {
        if (f.dokumente) {
            ASSERT_TRUE(h.mkdir(QStringLiteral("Documents")));
        }
        TUmgebung umg;
        TForm2 form2(umg);
        TForm1 form1(umg, form2);
        EXPECT_EQ(form1.doku, f.erwartet);
    }
    QDir(h.filePath(QStringLiteral("Documents"))).removeRecursively();
}
