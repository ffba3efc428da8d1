#pragma once
// RIFF/WAVE files: uncompressed 16-bit mono PCM.
#include <QByteArray>
#include <QtGlobal>
#include <vector>

namespace kunst {

QByteArray wave16(const std::vector<qint16>& proben, int rate);

} // namespace kunst
