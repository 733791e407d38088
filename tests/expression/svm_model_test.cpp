#include "platform/classifier/format_error.h"
#include "tracking/desktop/expression/thunder_svm_model.h"

#include <cmath>

#include <gmock/gmock.h>

namespace velmo {
namespace {

using Floats = std::vector<float>;

const Floats Features{0, 0, 5, 5, 10, 10};

// Takes the labels by value because TrainModel rounds them in place.
bool Train(SVMModel& model, Floats labels = {0, 0, 1, 1, 2, 2}, int rows = 6, int cols = 1, float C = 2)
{
    return model.TrainModel(Features, labels, {}, rows, cols, false, C);
}

TEST(SvmModel, RefusesToTrainOnBadArgumentsAndThenHasNoModel)
{
    struct Case {
        Floats labels;
        int rows = 6;
        int cols = 1;
        float C = 2;
    };
    const Floats good{0, 0, 1, 1, 2, 2};
    // Each row breaks one rule: the counts must fit the six features, and the rounded labels must
    // be finite and leave no class out. {0.4, 1.6} becomes 0 and 2, so class 1 is missing.
    const Case cases[] = {
        {good, 0},
        {good, 6, 0},
        {good, 6, 2},
        {{0, 1}},
        {{0, 0, 1, 1, 3, 3}},
        {{0.4F, 1.6F}, 2},
        {{0, 1, -1}, 3},
        {{0, 1, NAN}, 3},
        {{0, 1, 1e30F}, 3},
        // These two only the back-end refuses.
        {{0, 0}, 2},
        {good, 6, 1, -1},
    };
    SVMModel model;
    for (const Case& bad : cases) {
        SCOPED_TRACE(&bad - cases);
        // Trains a good model first, so the check below proves that a refused training drops the
        // old one.
        ASSERT_TRUE(Train(model));
        EXPECT_FALSE(Train(model, bad.labels, bad.rows, bad.cols, bad.C));
        EXPECT_FALSE(model.Ready() || model.Predict(Features, 6) || model.SaveModel());
    }
}

TEST(SvmModel, RoundsLabelsPredictsAndSurvivesAFailedLoad)
{
    SVMModel trained;
    // Halves go to the even neighbour: 0.5 becomes 0, while 1.5 and 2.5 both become 2.
    Floats labels{-0.4F, 0.5F, 0.6F, 1, 1.5F, 2.5F};
    ASSERT_TRUE(trained.TrainModel(Features, labels, {}, 6, 1, false, 2));
    EXPECT_EQ(labels, (Floats{0, 0, 1, 1, 2, 2}));

    ThunderSVMModel model(*trained.SaveModel());
    // Unlike a failed training, a failed load keeps the present model, which still predicts below.
    EXPECT_THROW(model.LoadModel(AsBytes("nonsense")), FormatError);
    std::vector<double> probabilities;
    EXPECT_EQ(model.Predict(Features, probabilities, 6), labels);
    // Six rows with one probability for each of three classes.
    EXPECT_EQ(probabilities.size(), 18);
    EXPECT_FALSE(model.Predict(Features, probabilities, 5));
    EXPECT_TRUE(probabilities.empty());
}

TEST(SvmModel, CountsAPredictionOutsideTheClassesAsWrong)
{
    struct StrayModule : SvmModule {
        void predict(SvmHandle, std::span<const float>, std::span<float> predictions, std::span<double>,
                     int) const override
        {
            // 7 belongs to no class and 1.4 rounds to 1.
            std::ranges::copy(Floats{0, 7, 1.4F, 2, 2}, predictions.begin());
        }
    };
    SVMModel model(std::make_unique<StrayModule>(), "stray");
    ASSERT_TRUE(Train(model));

    float accuracy = 0;
    Floats labels{0, 0, 1, 1, 2, 3};
    // Rows are true classes and columns predicted ones. The 7 appears in no column but still
    // counts as a row tested, so 3 of 5 are right.
    EXPECT_EQ(model.ConfusionMatrix(Features, labels, 5, accuracy), (CountMatrix{{1, 0, 0}, {0, 1, 1}, {0, 0, 1}}));
    EXPECT_FLOAT_EQ(accuracy, 0.6F);
    // A sixth row brings in label 3, which is not among the classes 0 to 2, so there is no matrix
    // and the accuracy goes back to 0.
    EXPECT_FALSE(model.ConfusionMatrix(Features, labels, 6, accuracy));
    EXPECT_EQ(accuracy, 0);
}

TEST(SvmModel, FormatsAMatrixWithLabelsOnlyWhenTheyFit)
{
    const CountMatrix matrix{{410, 7}, {3, 414}};
    EXPECT_EQ(SVMModel::FormatMatrix(matrix, std::vector<std::string>{"neutral", "喜び"}),
              "  pred:     neutral          喜び     \n"
              "neutral         410           7     \n"
              "     喜び           3         414     \n");
    // One label cannot name two classes, so the numbers are printed without any.
    EXPECT_EQ(SVMModel::FormatMatrix(matrix, std::vector<std::string>{"neutral"}),
              "  410         7     \n    3       414     \n");
}

} // namespace
} // namespace velmo
