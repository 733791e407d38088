#include "platform/system/unicode.h"

#include <QList>
#include <QString>

#include <algorithm>

namespace velmo {

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToUtf8(const QString& text)
{
    return text.toStdString();
}

/// Unicode's default-ignorable code points that are neither controls nor format characters, and the braille blank.
bool IsDrawnAsNothing(char32_t c)
{
    return c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 || (c >= 0x180B && c <= 0x180F)
        || c == 0x2800 || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFFA0 || (c >= 0xFFF0 && c <= 0xFFF8)
        || (c >= 0xE0000 && c <= 0xE0FFF) || (c >= 0x2060 && c <= 0x206F);
}

bool IsInvisible(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return true;
    default: return IsDrawnAsNothing(c);
    }
}

} // namespace

std::string NormalizedCompatibly(std::string_view text)
{
    return ToUtf8(FromUtf8(text).normalized(QString::NormalizationForm_KC));
}

std::string WithoutInvisibles(std::string_view text)
{
    QString kept;
    for (const char32_t c : FromUtf8(text).toUcs4()) {
        if (!IsInvisible(c))
            kept.append(QString::fromUcs4(&c, 1));
    }
    return ToUtf8(kept);
}

std::string ReplaceLookalikes(std::string_view text, std::string_view characters, std::string_view replacement)
{
    const QString forbidden = FromUtf8(characters);
    const QString put = FromUtf8(replacement);
    QString replaced;
    for (const char32_t c : FromUtf8(text).toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        const QString form = one.normalized(QString::NormalizationForm_KC);
        const bool looksAlike = std::ranges::any_of(forbidden, [&](QChar f) { return form.contains(f); });
        replaced.append(looksAlike ? put : one);
    }
    return ToUtf8(replaced);
}

} // namespace velmo
