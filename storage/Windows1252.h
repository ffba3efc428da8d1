#pragma once
// The 8-bit code page the stored files use where every character fits. The five byte
// values the code page leaves open stand for the code units of the same value, so every
// byte sequence decodes and encodes back unchanged.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

QString ausWindows1252(QByteArrayView bytes);
// Empty when a code unit has no byte in the code page.
std::optional<QByteArray> alsWindows1252(QStringView s);
