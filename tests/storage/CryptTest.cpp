/*
 * Checks the layers under the saved files: the character scrambler, the 32-digit check string, the
 * Windows-1252 conversion and the splitting and joining of lines. The last two turn lines into
 * bytes and back, while scrambler and check string work on single strings. The tests share no
 * state and touch no files, so each can run alone.
 */
#include "storage/Crypt.h"
#include "storage/Textdatei.h"
#include "storage/Windows1252.h"

#include "support/QtDruck.h"

#include <gtest/gtest.h>

TEST(Crypt, istSeinEigenesGegenstueckUndLaesstSteuerzeichen) {
    QString alle(0x10000, Qt::Uninitialized);
    for (int c = 0; c < 0x10000; ++c) alle[c] = QChar(char16_t(c));
    const QString v = Crypt(alle);
    ASSERT_EQ(v.size(), alle.size());
    for (int c = 0; c < 0x10000; ++c) {
        const char16_t u = v[c].unicode();
        if (c <= 31)
            EXPECT_EQ(u, c);
        else {
            // A result in 0 to 31 would be left alone by the second pass and not come back. Key 19
            // flips bits in the low five only, so 32 (0x20) becomes 0x33 and stays above.
            EXPECT_GT(u, 31) << c;
            EXPECT_NE(u, c) << c;
        }
    }
    EXPECT_EQ(Crypt(v), alle);
}

// Of a 32-bit key only the low 16 bits flip a code unit; the files' key is 19.
TEST(Crypt, nimmtNurDieUnteren16BitsDesSchluessels) {
    struct Fall {
        std::int32_t schluessel;
        char16_t ein, aus;
    };
    // 0x00010013 acts as 0x0013, so A (0x41) gives 0x52, which is R; -65536 has 16 low zero bits
    // and changes nothing.
    const Fall faelle[] = {
        {19, u'A', u'R'},         {19, u' ', u'3'},         {19, 0x7F, 0x6C},
        {19, 0xFFFF, 0xFFEC},     {0x00010013, u'A', u'R'}, {0x7FFF0013, u'A', u'R'},
        {-1, u'A', 0xFFBE},       {0x12340000, u'A', u'A'}, {0x00008000, u'A', 0x8041},
        {-65536, 0xFFFF, 0xFFFF},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Crypt(QString(QChar(f.ein)), f.schluessel), QString(QChar(f.aus)))
            << std::hex << f.schluessel << " " << int(f.ein);
    EXPECT_EQ(Crypt(u"04711"), QStringLiteral("#'$\"\""));
    EXPECT_EQ(Crypt(u"\r\n\t"), QStringLiteral("\r\n\t"));
    EXPECT_EQ(Crypt(u"\r\n\t", -1), QStringLiteral("\r\n\t"));
}

TEST(CryptHash, hat32ZiffernUndHaengtAnJedemZeichen) {
    const QString text = QStringLiteral("00:01:23  24.02.2024 09:05  anna\r\n");
    const QString h = hash(text);
    ASSERT_EQ(h.size(), 32);
    for (QChar c : h) EXPECT_TRUE(c.isDigit());
    EXPECT_EQ(hash(text), h);
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString t = text;
        t[i] = QChar(t[i].unicode() + 1);
        EXPECT_NE(hash(t), h) << i;
    }
    // Order matters, not only the set of characters.
    EXPECT_NE(hash(u"ab"), hash(u"ba"));
    // Even without a single character all 32 digits appear.
    EXPECT_EQ(hash(u"").size(), 32);
}

TEST(CryptHash, groessteCodeEinheitenLaufenNichtUeber) {
    const QString voll(5000, QChar(char16_t(0xFFFF)));
    const QString h = hash(voll);
    ASSERT_EQ(h.size(), 32);
    EXPECT_NE(h, hash(QString(4999, QChar(char16_t(0xFFFF)))));
}

TEST(CryptWindows1252, jedesByteKommtUnveraendertZurueck) {
    QByteArray alle(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b) alle[b] = char(b);
    const QString text = ausWindows1252(alle);
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0xB7], QChar(0x00B7));
    EXPECT_EQ(text[0xFC], QChar(0x00FC));
    const auto zurueck = alsWindows1252(text);
    ASSERT_TRUE(zurueck);
    EXPECT_EQ(*zurueck, alle);
    EXPECT_FALSE(alsWindows1252(u"\u0141"));
    // Byte 0x80 is the euro sign in this code page, so U+0080 has no byte of its own and the whole
    // conversion fails.
    EXPECT_FALSE(alsWindows1252(u"\u0080"));
}

TEST(CryptTextdatei, zeilenenden) {
    struct Fall {
        const char16_t* text;
        QStringList zeilen;
    };
    // CR LF counts as one end, LF CR as two, hence the empty line in the middle. A final line end
    // opens no further line, but a lone one still makes one empty line.
    const Fall faelle[] = {
        {u"", {}},
        {u"a\r\nb\r\n", {"a", "b"}},
        {u"a\rb\r", {"a", "b"}},
        {u"a\nb\n", {"a", "b"}},
        {u"a\r\nb", {"a", "b"}},
        {u"a\n\rb", {"a", "", "b"}},
        {u"a\r\r\nb", {"a", "", "b"}},
        {u"\r\n", {""}},
        {u"\n\n", {"", ""}},
        {u"a\tb\r\n", {"a\tb"}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(zeilenTeilen(f.text), f.zeilen) << QStringView(f.text).toString().toStdString();
}

TEST(CryptTextdatei, schreibtWindows1252WoEsPasstSonstUtf8MitBom) {
    EXPECT_EQ(textAlsBytes({"J\u00fcrgen", "\u00b7"}), QByteArray("J\xfcrgen\r\n\xb7\r\n"));
    EXPECT_EQ(textAlsBytes({}), QByteArray());
    // One character outside the code page turns the whole text to UTF-8, including the last line,
    // which would have fitted.
    const QStringList fremd{"\u0141ukasz", "\U0001F422", "\u00fc"};
    const QByteArray b = textAlsBytes(fremd);
    EXPECT_TRUE(b.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(zeilenTeilen(textAusBytes(b)), fremd);
    // A file without the mark is read in the code page even where it looks like UTF-8.
    EXPECT_EQ(textAusBytes("\xC3\xBC"), QStringLiteral("\u00c3\u00bc"));
}
