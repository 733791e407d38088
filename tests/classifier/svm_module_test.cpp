/*
 * Trains classifiers on generated data and checks the plain and the parallel module against each
 * other and against LibSVM. The fixture's constructor fills labels and features; Train hands them
 * to a module with the current weights, and Predict returns the classes and leaves the estimates
 * in probabilities, replacing those of the call before. The tests change the shared vectors to
 * provoke refusals: training answers unusable input with an empty handle, while loading a bad
 * model text throws FormatError.
 */
#include "platform/classifier/format_error.h"
#include "platform/classifier/parallel_svm_module.h"
#include "platform/classifier/svm_classifier.h"
#include "platform/system/files.h"
#include "support/temporary_folder.h"

#include <cmath>
#include <random>

#include <gmock/gmock.h>

namespace velmo {
namespace {

using Model = std::unique_ptr<const SvmClassifier>;

constexpr int Rows = 200;
constexpr int Cols = 3;
constexpr int Classes = 4;

// GoogleTest builds a new fixture for each test, so a test may spoil the vectors without affecting
// the next one.
class SvmModuleTest : public testing::Test {
protected:
    /// The classes overlap in one tiny column, beside one of loud noise and one that never changes.
    SvmModuleTest()
    {
        // The fixed seed gives each test the same data, which the thresholds for correct
        // predictions rely on.
        std::mt19937 random(1);
        std::normal_distribution<float> noise;
        for (int row = 0; row < Rows; ++row) {
            labels.push_back(static_cast<float>(Classes - 1 - row % Classes));
            // Neighbouring classes lie 0.001 apart with a deviation of 0.00025, so a few rows
            // cross the midpoint, two deviations away. Unscaled, the second column would drown the
            // first, and the third has no spread to divide by.
            features.insert(features.end(), {(labels.back() + noise(random) / 4) / 1000, noise(random) * 100, 0.1F});
        }
    }

    Model Train(const SvmModule& module, bool probability = false, float C = 2)
    {
        return Model(module.trainModel(features, labels, weights, Rows, Cols, Classes, probability, C));
    }

    std::vector<float> Predict(const SvmModule& module, const Model& model)
    {
        std::vector<float> predictions(Rows);
        // Zeroed on each call, so that a model trained without probabilities can be seen to leave
        // the estimates alone.
        probabilities.assign(Rows * Classes, 0);
        module.predict(model.get(), features, predictions, probabilities, Rows);
        return predictions;
    }

    int CountCorrect(const std::vector<float>& predictions) const
    {
        return std::inner_product(labels.begin(), labels.end(), predictions.begin(), 0, std::plus(), std::equal_to());
    }

    SvmModule plain;
    ParallelSvmModule parallel;
    std::vector<float> features;
    std::vector<float> labels;
    std::vector<float> weights;
    std::vector<double> probabilities;
};

TEST_F(SvmModuleTest, BothBackEndsLearnTheSameModelFromUnevenColumnsAndHeedWeights)
{
    const std::vector<float> unweighted = Predict(plain, Train(plain));
    EXPECT_GT(CountCorrect(unweighted), 180);
    EXPECT_THAT(probabilities, testing::Each(0));

    // Mistakes on class 1 now cost 50 times as much, so its region grows into those of its
    // neighbours and more rows are predicted as 1.
    weights = {1, 50, 1, 1};
    const Model model = Train(plain);
    const Model merged = Train(parallel);
    EXPECT_EQ(parallel.saveModelString(merged.get()), plain.saveModelString(model.get()));
    EXPECT_EQ(Predict(parallel, merged), Predict(plain, model));
    EXPECT_GT(std::ranges::count(Predict(plain, model), 1), std::ranges::count(unweighted, 1));
}

TEST_F(SvmModuleTest, ASavedModelPredictsTheSameHereAndInLibSvm)
{
    for (const SvmModule* module : std::initializer_list<const SvmModule*>{&plain, &parallel}) {
        const Model model = Train(*module, true);
        const std::vector<float> predictions = Predict(*module, model);
        // Copied because the next Predict overwrites the member.
        const std::vector<double> estimates = probabilities;
        EXPECT_GT(CountCorrect(predictions), 180);

        const test::TemporaryFolder folder;
        const Path file = folder / "model.txt";
        std::vector<double> means(Cols);
        std::vector<double> sdevs(Cols);
        // The text is a plain LibSVM model without the scales, so they have to be carried beside
        // it and handed back on loading.
        module->getScales(model.get(), means, sdevs);
        WriteFileAtomically(file, AsBytes(module->saveModelString(model.get())));
        const Bytes saved = ReadFile(file);
        EXPECT_EQ(Predict(plain, Model(plain.loadModelString(AsText(saved), Cols, Classes, means, sdevs))),
                  predictions);
        EXPECT_EQ(probabilities, estimates);

        svm_model* theirs = svm_load_model(file.c_str());
        ASSERT_NE(theirs, nullptr);
        for (int row = 0; row < Rows; ++row) {
            std::array<double, Classes> theirEstimates{};
            // LibSVM knows nothing of the scales, so the row is scaled before it is passed on.
            svm_predict_probability(theirs, model->Scales().Apply(features, row).data(), theirEstimates.data());
            // LibSVM orders its estimates by the model's label list. Comparing them index by index
            // works only if the saved model lists the classes by number, although the training
            // rows begin with class 3.
            for (int i = 0; i < Classes; ++i)
                EXPECT_NEAR(theirEstimates[i], estimates[row * Classes + i], 1e-4);
        }
        svm_free_and_destroy_model(&theirs);
    }
}

TEST_F(SvmModuleTest, GivesNoHandleForWhatCannotBeTrained)
{
    EXPECT_FALSE(Train(plain, false, 0));
    for (const std::vector<float>& bad : {std::vector<float>{1, 1}, {1, 1, -1, 1}, {1, NAN, 1, 1}}) {
        weights = bad;
        EXPECT_FALSE(Train(plain));
    }
    // Left in place, the last bad weights would make the following trainings fail and hide what
    // they are meant to test.
    weights.clear();
    for (const float label : {-1.0F, 0.5F, static_cast<float>(Classes), NAN}) {
        // Labels must be whole numbers from 0 to Classes - 1. The old one is put back so that a
        // single label is wrong at a time.
        const float kept = std::exchange(labels[5], label);
        EXPECT_FALSE(Train(plain)) << "label " << label;
        labels[5] = kept;
    }
    const auto trainShaped = [&](int rows, int cols) {
        return Model(plain.trainModel(features, labels, {}, rows, cols, Classes, false, 2));
    };
    for (const auto& [rows, cols] : {std::pair{Rows, 0}, {0, Cols}, {-1, Cols}, {Rows + 1, Cols}, {Rows, Cols + 1}})
        EXPECT_FALSE(trainShaped(rows, cols)) << rows << " rows of " << cols;
    // Index 7 is row 2, column 1. It is not restored, so this check has to come last.
    features[7] = INFINITY;
    EXPECT_FALSE(Train(plain));
}

TEST_F(SvmModuleTest, ChecksAModelTextAndItsScales)
{
    const std::string text = "svm_type c_svc\nkernel_type rbf\ngamma 0.5\nnr_class 2\ntotal_sv 2\nrho 0\nlabel 1 0\n"
                             "probA -3\nprobB 0\nnr_sv 1 1\nSV\n1 1:1 2:1 \n-1 2:-1 \n";
    const std::vector<double> ones{1, 1};
    const Model model(plain.loadModelString(text, 2, 2, ones, ones));
    std::vector<float> predicted(1);
    std::vector<double> estimates(2);
    // With means and deviations of 1, the input (2, 2) scales to (1, 1), the first support vector.
    // The second is at squared distance 5, so the decision value is 1 - exp(-2.5) = 0.918, and the
    // estimate for class 1 is 1 / (1 + exp(-3 * 0.918)) = 0.94.
    plain.predict(model.get(), std::vector<float>{2, 2}, predicted, estimates, 1);
    EXPECT_EQ(predicted[0], 1);
    EXPECT_GT(estimates[1], 0.9) << "estimates go by class number, not by the order in the text";

    // Each edit breaks one rule. For example, "nr_sv 3 -1" still adds up to the total of 2, so
    // checking the sum alone would let it pass, and feature indices must ascend within 1 to 2.
    const std::pair<std::string_view, std::string_view> edits[] = {
        {"c_svc", "nu_svr"},
        {"rbf", "precomputed"},
        {"gamma 0.5\n", ""},
        {"nr_class 2", "nr_class 3"},
        {"total_sv 2", "total_sv 2000000000"},
        {"rho 0", "rho nan"},
        {"rho 0", "rho 0 0"},
        {"rho 0\n", ""},
        {"label 1 0", "label 1 1"},
        {"label 1 0", "label 0 2"},
        {"probB 0\n", ""},
        {"nr_sv 1 1", "nr_sv 3 -1"},
        {"nr_sv 1 1", "nr_sv 1 2"},
        {"nr_sv 1 1\n", ""},
        {"SV\n", "more 1\nSV\n"},
        {"1:1 2:1", "2:1 1:1"},
        {"2:-1", "3:-1"},
        {"2:-1", "0:-1"},
        {"2:-1", "2"},
        {"-1 2:-1 \n", ""},
        {"2:-1 \n", "2:-1 \n1 1:1\n"},
    };
    for (const auto& [from, to] : edits) {
        const std::string edited = std::string(text).replace(text.find(from), from.size(), to);
        EXPECT_THROW(plain.loadModelString(edited, 2, 2, ones, ones), FormatError) << from << " -> " << to;
    }
    for (const std::vector<double>& sdevs : {std::vector<double>{1}, {1, 0}, {1, INFINITY}})
        EXPECT_THROW(plain.loadModelString(text, 2, 2, ones, sdevs), FormatError);
}

} // namespace
} // namespace velmo
