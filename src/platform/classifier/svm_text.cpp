/*
 * Writes a classifier as LibSVM's model text and reads it back. The reader passes a view along as
 * a cursor: each `Take` function cuts what it returns off the front. The header is read and
 * checked in full before the support vectors, because its counts decide how many lines and numbers
 * are expected there. Whatever does not fit throws through `Require`, so the caller gets a
 * complete model or none.
 */
#include "platform/classifier/svm_text.h"

#include "platform/base/format.h"
#include "platform/classifier/format_error.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numeric>
#include <ranges>
#include <span>
#include <utility>

#include <fmt/format.h>

namespace velmo {

namespace {

/// In the order of LibSVM's kernel numbers.
constexpr std::array<std::string_view, 4> KernelNames = {"linear", "polynomial", "rbf", "sigmoid"};
// Counting the carriage return as a blank lets lines end in either style.
constexpr std::string_view Blanks = " \t\r";
/// Eight times the rows of the largest training.
constexpr int MaxVectors = 100'000;

void Require(bool condition, std::string_view problem)
{
    if (!condition)
        throw FormatError(Format("the model text {}", problem));
}

/// Removes the text up to the first of `separators`, and that separator, and returns the text.
std::string_view TakeUntil(std::string_view& rest, std::string_view separators)
{
    // If no separator is left, the whole rest is taken, and the `min` below stops the cursor from
    // going one past the end.
    const std::string_view taken = rest.substr(0, rest.find_first_of(separators));
    rest.remove_prefix(std::min(rest.size(), taken.size() + 1));
    return taken;
}

/// Empty at the end of the line.
std::string_view TakeWord(std::string_view& line)
{
    line.remove_prefix(std::min(line.size(), line.find_first_not_of(Blanks)));
    return TakeUntil(line, Blanks);
}

template <class T>
T TakeNumber(std::string_view& line)
{
    const std::string_view word = TakeWord(line);
    T number = 0;
    // A missing word, "12x" and a value out of range fail the first two tests. "inf" and "nan"
    // parse as floating-point numbers, so they need the third.
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    Require(error == std::errc() && end == word.end() && std::isfinite(number), "lacks a number or has a bad one");
    return number;
}

template <class T>
std::vector<T> ParseNumbers(std::string_view line, std::size_t count)
{
    std::vector<T> numbers;
    // The count comes from the caller's number of classes, not from the text, so a long line
    // cannot make this grow. Too few numbers fail in `TakeNumber`.
    while (numbers.size() < count)
        numbers.push_back(TakeNumber<T>(line));
    Require(TakeWord(line).empty(), "has too many numbers in a line");
    return numbers;
}

int ParseKernel(std::string_view name)
{
    const auto* const found = std::ranges::find(KernelNames, name);
    Require(found != KernelNames.end(), "names an unknown kernel");
    return static_cast<int>(found - KernelNames.begin());
}

/// Takes the lines before the support vectors, and returns how many of those are announced.
int TakeHeader(std::string_view& text, int classes, SvmParameters& svm)
{
    int total = 0;
    // The lines may come in any order, and a repeated one replaces the earlier. Each pass uses up
    // a line, so the loop ends at "SV" or at the end of the text.
    while (true) {
        Require(!text.empty(), "is cut short");
        std::string_view line = TakeUntil(text, "\n");
        const std::string_view key = TakeWord(line);
        if (key == "SV")
            return total;
        if (key == "svm_type")
            Require(TakeWord(line) == "c_svc", "is not a classifier's");
        else if (key == "kernel_type")
            svm.kernel = ParseKernel(TakeWord(line));
        else if (key == "degree")
            svm.degree = TakeNumber<int>(line);
        else if (key == "gamma")
            svm.gamma = TakeNumber<double>(line);
        else if (key == "coef0")
            svm.coef0 = TakeNumber<double>(line);
        else if (key == "nr_class")
            Require(TakeNumber<int>(line) == classes, "has another number of classes than its record");
        else if (key == "total_sv")
            total = TakeNumber<int>(line);
        else if (key == "rho")
            svm.rho = ParseNumbers<double>(line, PairCount(classes));
        else if (key == "label")
            svm.labels = ParseNumbers<int>(line, classes);
        else if (key == "probA")
            svm.probA = ParseNumbers<double>(line, PairCount(classes));
        else if (key == "probB")
            svm.probB = ParseNumbers<double>(line, PairCount(classes));
        else if (key == "nr_sv")
            svm.vectorCounts = ParseNumbers<int>(line, classes);
        else
            Require(false, "has an unknown line");
    }
}

void CheckHeader(const SvmParameters& svm, int classes, int total)
{
    // Missing lines leave their vectors empty and gamma 0, which is how they are noticed here.
    // Estimates need both `probA` and `probB` or neither, and only the linear kernel does without
    // gamma.
    Require(svm.rho.size() == PairCount(classes) && std::cmp_equal(svm.vectorCounts.size(), classes)
                && svm.probA.size() == svm.probB.size() && (svm.kernel == LINEAR || svm.gamma > 0),
            "has an incomplete header");
    // `SvmClassifier::Predict` uses the labels as positions within a row of probabilities, so a
    // label out of range would write outside that row.
    Require(std::ranges::is_permutation(svm.labels, std::views::iota(0, classes)), "does not name each class once");
    // The check above has made sure that there are counts to take a minimum of. Without the test
    // for negative ones, 5 and -2 would pass for a total of 3. The sum is a `long long`, so large
    // counts do not overflow it.
    Require(total <= MaxVectors && std::ranges::min(svm.vectorCounts) >= 0
                && std::accumulate(svm.vectorCounts.begin(), svm.vectorCounts.end(), 0LL) == total,
            "miscounts its support vectors");
}

// With four columns, "1:0.5 3:2" becomes nodes 1 and 3 and then `EndOfRow`; column 2 is absent and
// counts as 0. LibSVM walks two rows side by side by their column numbers, so it relies on the
// rising order and on the end mark. An empty line is a row of zeros.
SvmRow ParseVector(std::string_view line, int cols)
{
    SvmRow vector;
    for (std::string_view word = TakeWord(line); !word.empty(); word = TakeWord(line)) {
        std::string_view index = TakeUntil(word, ":");
        // A word without a colon leaves nothing for the value, which `TakeNumber` rejects.
        const svm_node node{TakeNumber<int>(index), TakeNumber<float>(word)};
        Require(node.index > (vector.empty() ? 0 : vector.back().index) && node.index <= cols,
                "has a column out of order or out of range");
        vector.push_back(node);
    }
    vector.push_back(EndOfRow);
    return vector;
}

} // namespace

std::string FormatSvmText(const SvmParameters& svm)
{
    std::string text;
    const auto out = std::back_inserter(text);
    // `at` throws for a kernel number that has no name here.
    fmt::format_to(out, "svm_type c_svc\nkernel_type {}\n", KernelNames.at(svm.kernel));
    // Only the settings that the kernel uses are written. The reader leaves the others at their
    // defaults.
    if (svm.kernel == POLY)
        fmt::format_to(out, "degree {}\n", svm.degree);
    if (svm.kernel != LINEAR)
        fmt::format_to(out, "gamma {}\n", svm.gamma);
    if (svm.kernel == POLY || svm.kernel == SIGMOID)
        fmt::format_to(out, "coef0 {}\n", svm.coef0);
    fmt::format_to(out, "nr_class {}\ntotal_sv {}\nrho {}\nlabel {}\n", svm.labels.size(), svm.vectors.size(),
                   fmt::join(svm.rho, " "), fmt::join(svm.labels, " "));
    if (!svm.probA.empty())
        fmt::format_to(out, "probA {}\nprobB {}\n", fmt::join(svm.probA, " "), fmt::join(svm.probB, " "));
    fmt::format_to(out, "nr_sv {}\nSV\n", fmt::join(svm.vectorCounts, " "));

    // A line holds one coefficient for each class but one, and then the features without
    // `EndOfRow`. With three classes it may read "0.5 0 1:0.25 3:1". The blank left at its end is
    // skipped in reading.
    for (std::size_t i = 0; i < svm.vectors.size(); ++i) {
        for (const std::vector<double>& coefficients : svm.coefficients)
            fmt::format_to(out, "{} ", coefficients[i] == 0 ? 0 : coefficients[i]); // never "-0"
        // Features have single precision, so this loses nothing and halves the text.
        for (const svm_node& node : std::span(svm.vectors[i]).first(svm.vectors[i].size() - 1))
            fmt::format_to(out, "{}:{} ", node.index, static_cast<float>(node.value));
        text += '\n';
    }
    return text;
}

SvmParameters ParseSvmText(std::string_view text, int cols, int classes)
{
    // This comes first because the sizes below are computed from `classes`: three classes mean two
    // rows of coefficients and three pairs.
    Require(classes >= 2, "is meant for fewer than two classes");
    SvmParameters svm;
    const int total = TakeHeader(text, classes, svm);
    CheckHeader(svm, classes, total);

    svm.coefficients.resize(classes - 1);
    for (int i = 0; i < total; ++i) {
        // A last line without its line break may have been cut in the middle of a number, and
        // "0.12" left over from "0.125" would still parse.
        Require(text.find('\n') != std::string_view::npos, "is cut short");
        std::string_view line = TakeUntil(text, "\n");
        // The text has the coefficients vector by vector, while the model keeps a row for each
        // class but one, so each line adds one number to every row.
        for (std::vector<double>& coefficients : svm.coefficients)
            coefficients.push_back(TakeNumber<double>(line));
        svm.vectors.push_back(ParseVector(line, cols));
    }
    Require(text.find_first_not_of(" \t\r\n") == std::string_view::npos, "goes on after its last support vector");
    return svm;
}

} // namespace velmo
