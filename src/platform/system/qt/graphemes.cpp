#include "platform/system/graphemes.h"

#include <QString>
#include <QTextBoundaryFinder>

namespace velmo {

namespace {

/// The length in bytes of the well-formed code point at the start of `text`, or 0.
int CodePointLength(std::string_view text)
{
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    const int length = lead < 0x80    ? 1
        : lead >= 0xC2 && lead < 0xE0 ? 2
        : lead >= 0xE0 && lead < 0xF0 ? 3
        : lead >= 0xF0 && lead < 0xF5 ? 4
                                      : 0;
    if (length == 0 || std::ssize(text) < length)
        return 0;
    for (int at = 1; at < length; ++at) {
        if ((byte(at) & 0xC0) != 0x80)
            return 0;
    }
    // Overlong forms, surrogates and code points past U+10FFFF.
    const unsigned char second = length > 1 ? byte(1) : 0;
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) || (lead == 0xF0 && second < 0x90)
        || (lead == 0xF4 && second >= 0x90))
        return 0;
    return length;
}

} // namespace

std::vector<Grapheme> SplitGraphemes(std::string_view text)
{
    // The text in UTF-16 for the boundary finder, and where each of its units begins in the bytes.
    QString wide;
    std::vector<std::size_t> byteOf;
    for (std::size_t at = 0; at < text.size();) {
        const int length = CodePointLength(text.substr(at));
        const QString point =
            length > 0 ? QString::fromUtf8(text.data() + at, length) : QString(QChar::ReplacementCharacter);
        for (const QChar unit : point) {
            wide += unit;
            byteOf.push_back(at);
        }
        at += std::max(length, 1);
    }
    byteOf.push_back(text.size());

    std::vector<Grapheme> graphemes;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, wide);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end > start; end = finder.toNextBoundary()) {
        graphemes.push_back({text.substr(byteOf[start], byteOf[end] - byteOf[start]), static_cast<int>(end - start)});
        start = end;
    }
    return graphemes;
}

} // namespace velmo
