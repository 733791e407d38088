// Trains on ten full labels with both back-ends, and times a prediction and the model file.

#include "support/figure.h"
#include "tracking/desktop/expression/mienso_expression.h"
#include "tracking/desktop/expression/mienso_expression_representation.h"
#include "tracking/desktop/expression/thunder_svm_model.h"

#include <numeric>
#include <random>

using namespace velmo;
using namespace velmo::bench;

namespace {

constexpr int Rounds = 3;
constexpr int TimedPredictions = 1000;

/// Each expression is a direction of its own, shown more or less strongly on a head that moves, and measured with
/// so much noise that weak expressions are mistaken for each other.
SamplesByLabel MakeSamples()
{
    std::mt19937 random(1);
    std::normal_distribution<float> normal;
    std::uniform_real_distribution<float> strengths(0.1F, 0.6F);
    const auto direction = [&] {
        ExpressionSample values(sample_layout::colsFull);
        std::ranges::generate(values, [&] { return normal(random); });
        return values;
    };
    const auto add = [](ExpressionSample& sample, const ExpressionSample& values, float amount) {
        for (std::size_t column = 0; column < sample.size(); ++column)
            sample[column] += values[column] * amount;
    };

    const std::vector<ExpressionSample> headMotions{direction(), direction(), direction()};
    SamplesByLabel samples;
    for (int label = 0; label < MiensoExpression::MaxLabels; ++label) {
        const ExpressionSample expression = direction();
        for (int i = 0; i < maxSamples; ++i) {
            ExpressionSample& sample = samples[std::to_string(label)].emplace_back(direction());
            add(sample, expression, strengths(random));
            for (const ExpressionSample& motion : headMotions)
                add(sample, motion, normal(random));
        }
    }
    return samples;
}

} // namespace

int main()
{
    const SamplesByLabel samples = MakeSamples();
    const std::vector<std::string> labels = SortedLabels(samples);
    const std::vector<int> indices = SelectPoints({});
    const auto cols = static_cast<int>(indices.size());
    Random random(1);
    TrainingSet set;
    for (int i = 0; i < std::ssize(labels); ++i)
        set.AddClass(i, samples.at(labels[i]), indices, random);

    float accuracy = 0;
    const auto trainAndEvaluate = [&](SVMModel& model) {
        return Milliseconds([&] {
            model.TrainModel(set.training.features, set.training.labels, {}, set.training.Count(), cols, false, 2);
            model.ConfusionMatrix(set.test.features, set.test.labels, set.test.Count(), accuracy).value();
        });
    };
    SVMModel plain;
    ThunderSVMModel parallel;
    std::vector<double> plainTimes;
    std::vector<double> parallelTimes;
    for (int round = 0; round < Rounds; ++round) {
        plainTimes.push_back(trainAndEvaluate(plain));
        parallelTimes.push_back(trainAndEvaluate(parallel));
    }
    PrintFigure("train_one_thread", Median(plainTimes), "ms");
    PrintFigure("train_all_cores", Median(parallelTimes), "ms");
    PrintFigure("train_speedup", Median(plainTimes) / Median(parallelTimes), "x");
    PrintFigure("accuracy", 100 * accuracy, "%");

    const std::vector<float> expected = plain.Predict(set.test.features, set.test.Count()).value();
    const std::vector<float> predicted = parallel.Predict(set.test.features, set.test.Count()).value();
    const int equal =
        std::inner_product(expected.begin(), expected.end(), predicted.begin(), 0, std::plus(), std::equal_to());
    PrintFigure("equal_predictions", 100.0 * equal / set.test.Count(), "%");

    Bytes file;
    MiensoExpressionRepresentation loaded;
    PrintFigure("save", Milliseconds([&] {
                    file = MiensoExpressionRepresentation::ToSerialized(samples, parallel, labels, indices, {});
                }),
                "ms");
    PrintFigure("file_size", static_cast<double>(file.size()) / 1e6, "MB");
    PrintFigure("load", Milliseconds([&] { loaded = MiensoExpressionRepresentation::LoadSerialized(file); }), "ms");

    std::vector<double> times;
    for (int row = 0; row < TimedPredictions; ++row) {
        const auto features = std::span(set.test.features).subspan(row * indices.size(), indices.size());
        times.push_back(Milliseconds([&] { loaded.model->Predict(features, 1).value(); }));
    }
    PrintFigure("predict_median", Median(times), "ms");
    PrintFigure("predict_p99", Percentile(times, 0.99), "ms");
    return expected == predicted ? 0 : 1;
}
