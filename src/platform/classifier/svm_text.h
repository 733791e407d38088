#pragma once

#include "platform/classifier/svm_parameters.h"

#include <string>
#include <string_view>

// LibSVM's model text. Its own reader trusts every count in the text, and both its reader and its writer need a
// file and switch the locale of the whole process, so neither is used.
namespace velmo {

std::string FormatSvmText(const SvmParameters& svm);

/// Throws `FormatError` unless the text is a complete classifier of exactly `classes` classes that uses no column
/// beyond `cols`.
SvmParameters ParseSvmText(std::string_view text, int cols, int classes);

} // namespace velmo
