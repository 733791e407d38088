/*
 * Trains a C-SVC classifier with an RBF kernel through LibSVM and turns the resulting models into
 * `SvmParameters`. Both ways of training start from `Untrained` and hand class numbers to `Solve`
 * as labels. One copies a single model of all classes; the other solves each pair alone and merges
 * the support vectors by their row. The pair constants are appended without labels, so both must
 * produce the pairs in the same order.
 */
#include "platform/classifier/svm_training.h"

#include "platform/classifier/parallel_for.h"

#include <map>
#include <memory>
#include <mutex>
#include <numeric>

namespace velmo {

namespace {

/// Holds the whole kernel matrix of two full classes.
constexpr double CacheMegabytes = 100;
constexpr double StoppingTolerance = 1e-3;

struct ModelDeleter {
    // LibSVM frees the model and clears the pointer it is given by address; here that is the
    // parameter's own copy.
    void operator()(svm_model* model) const { svm_free_and_destroy_model(&model); }
};

using Solution = std::unique_ptr<svm_model, ModelDeleter>;

/// Trains on the rows of the given classes. The solution's support vectors point into `problem`.
Solution Solve(const SvmProblem& problem, std::vector<int> classes)
{
    // The print function is global to LibSVM, and `Solve` runs on several threads at once, so it
    // is set a single time.
    static std::once_flag silenced;
    std::call_once(silenced, [] { svm_set_print_string_function([](const char*) {}); });

    std::vector<double> labels;
    std::vector<svm_node*> rows;
    std::vector<double> weights;
    // Rows go in class by class, in the order of `classes`. `CollectPairVectors` depends on this
    // to turn LibSVM's indices back into rows.
    for (const int number : classes) {
        weights.push_back(problem.classes[number].weight);
        for (const SvmRow& row : problem.classes[number].rows) {
            labels.push_back(number);
            rows.push_back(const_cast<svm_node*>(row.data())); // LibSVM only reads them
        }
    }
    const svm_problem data{static_cast<int>(rows.size()), labels.data(), rows.data()};
    // The model keeps a copy of these settings, but the weight pointers in it lead to locals of
    // this function and must not be read later.
    const svm_parameter settings{
        .svm_type = C_SVC,
        .kernel_type = RBF,
        .gamma = problem.gamma,
        .cache_size = CacheMegabytes,
        .eps = StoppingTolerance,
        .C = problem.cost,
        .nr_weight = static_cast<int>(classes.size()),
        .weight_label = classes.data(),
        .weight = weights.data(),
        .shrinking = 1,
        .probability = problem.probability,
    };
    return Solution(svm_train(&data, &settings));
}

/// Parameters that know their kernel and their classes, and have no decision function yet.
SvmParameters Untrained(const SvmProblem& problem)
{
    SvmParameters svm{.gamma = problem.gamma};
    svm.labels.resize(problem.classes.size());
    std::iota(svm.labels.begin(), svm.labels.end(), 0);
    // One list for each opposing class: with three classes, a support vector has two coefficients.
    svm.coefficients.resize(problem.classes.size() - 1);
    return svm;
}

void AppendPairConstants(const svm_model& solution, SvmParameters& svm)
{
    const std::size_t pairs = PairCount(solution.nr_class);
    std::copy_n(solution.rho, pairs, std::back_inserter(svm.rho));
    // Null when the model was trained without probability estimates.
    if (solution.probA) {
        std::copy_n(solution.probA, pairs, std::back_inserter(svm.probA));
        std::copy_n(solution.probB, pairs, std::back_inserter(svm.probB));
    }
}

/// The support vectors of one class by row number, each with its coefficients against the other classes.
using ClassVectors = std::map<std::size_t, std::vector<double>>;

void CollectPairVectors(const SvmProblem& problem, const svm_model& pair, std::vector<ClassVectors>& vectors)
{
    // LibSVM orders labels by first appearance and `Solve` adds the lower class first, so `first`
    // is less than `second`.
    const int first = pair.label[0];
    const int second = pair.label[1];
    for (int i = 0; i < pair.l; ++i) {
        const bool inFirst = i < pair.nSV[0];
        // `sv_indices` counts from 1 across the rows of both classes. If the first class has 10
        // rows, index 13 is row 13 - 1 - 10 = 2 of the second.
        const std::size_t row = pair.sv_indices[i] - 1 - (inFirst ? 0 : problem.classes[first].rows.size());
        std::vector<double>& coefficients = vectors[inFirst ? first : second][row];
        // Keeps what earlier pairs stored and fills new slots with 0, the value for pairs in which
        // the row is no support vector. For pair (0, 2), a vector of class 0 uses slot 1 and one
        // of class 2 uses slot 0.
        coefficients.resize(problem.classes.size() - 1);
        // The other classes are counted with the vector's own class left out.
        coefficients[inFirst ? second - 1 : first] = pair.sv_coef[0][i];
    }
}

} // namespace

SvmParameters TrainAtOnce(const SvmProblem& problem)
{
    SvmParameters svm = Untrained(problem);
    const Solution solution = Solve(problem, svm.labels);
    AppendPairConstants(*solution, svm);
    svm.vectorCounts.assign(solution->nSV, solution->nSV + solution->nr_class);
    // LibSVM's row pointers carry no length, so the first row's length is used for every row.
    const std::size_t rowLength = problem.classes.front().rows.front().size();
    for (int i = 0; i < solution->l; ++i)
        svm.vectors.emplace_back(solution->SV[i], solution->SV[i] + rowLength);
    for (std::size_t i = 0; i < svm.coefficients.size(); ++i)
        svm.coefficients[i].assign(solution->sv_coef[i], solution->sv_coef[i] + solution->l);
    return svm;
}

SvmParameters TrainPairsInParallel(const SvmProblem& problem)
{
    SvmParameters svm = Untrained(problem);
    std::vector<std::vector<int>> pairs;
    // Follows LibSVM's own order of pairs, for three classes (0,1), (0,2), (1,2).
    for (const int first : svm.labels) {
        for (int second = first + 1; second < std::ssize(svm.labels); ++second)
            pairs.push_back({first, second});
    }
    std::vector<Solution> solutions(pairs.size());
    // Each task writes only its own slot, so no lock is needed, and the merge below does not
    // depend on which pair finishes first.
    ParallelFor(pairs.size(), [&](std::size_t i) { solutions[i] = Solve(problem, pairs[i]); });

    std::vector<ClassVectors> vectors(problem.classes.size());
    for (const Solution& solution : solutions) {
        AppendPairConstants(*solution, svm);
        CollectPairVectors(problem, *solution, vectors);
    }
    for (const int number : svm.labels) {
        svm.vectorCounts.push_back(static_cast<int>(vectors[number].size()));
        // The map yields rows in ascending order, and a row that supports several pairs is stored
        // once.
        for (const auto& [row, coefficients] : vectors[number]) {
            svm.vectors.push_back(problem.classes[number].rows[row]);
            for (std::size_t i = 0; i < coefficients.size(); ++i)
                svm.coefficients[i].push_back(coefficients[i]);
        }
    }
    return svm;
}

} // namespace velmo
