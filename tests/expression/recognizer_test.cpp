/*
 * Feeds frames or stored samples to the recognizer and checks simple mode, recording, training and
 * prediction. Samples enter either as frames, which obey the recording rules, or through
 * SetSamples, which goes around them by loading a file made in memory. What the recognizer holds
 * is read back by saving and parsing it again. The last test checks the split into training and
 * test data by itself.
 */
#include "expression/recognizer_fixture.h"
#include "tracking/desktop/expression/mienso_expression_representation.h"

#include <set>

namespace velmo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using File = MiensoExpressionRepresentation;

std::vector<ExpressionSample> Samples(int label, int count)
{
    std::vector<ExpressionSample> samples;
    for (int i = 0; i < count; ++i)
        samples.push_back(StoredSample(label, i));
    return samples;
}

class Recognizer : public RecognizerWorld {
protected:
    Recognizer() { Begin(); }

    // Loads the samples with an untrained model, so tests can begin with nearly full labels
    // without showing thousands of frames.
    void SetSamples(const SamplesByLabel& samples)
    {
        recognizer.LoadFromBytes(File::ToSerialized(samples, SVMModel(), {}, {}, {}));
    }

    // Needs a receiver, because without one SaveToBytes gives nothing to dereference.
    File Saved() { return File::LoadSerialized(*recognizer.SaveToBytes()); }
};

TEST_F(Recognizer, SimpleModeHoldsAnExpressionBelowTheThresholdThatBeganIt)
{
    // The order of the rows matters. "fun" begins between -0.19 and -0.21 but ends only between
    // -0.17 and -0.15, so -0.17 still counts as "fun" after -0.21. In the second row the mouth
    // wins over brows that alone would mean "surprise".
    const std::tuple<float, float, const char*> mouthBrowsAndResult[] = {
        {-0.19F, 0, "neutral"}, {-0.21F, 0.5F, "fun"},  {-0.17F, 0, "fun"},     {-0.15F, 0, "neutral"},
        {0, 0.18F, "neutral"},  {0, 0.21F, "surprise"}, {0, 0.18F, "surprise"}, {0, 0.15F, "neutral"},
        {0, -0.22F, "neutral"}, {0, -0.26F, "angry"},   {0, -0.22F, "angry"},   {0, -0.19F, "neutral"},
    };
    recognizer.predict = recognizer.simpleMode = true;
    MiensoData face = RestingFace();
    for (const auto& [mouth, brows, result] : mouthBrowsAndResult) {
        // The two sides lie 1 above and 1 below the wanted value, so only their mean can give the
        // result: brows of 0.5 become 1.5 and -0.5.
        face.features = {.EyebrowUpDownLeft = brows + 1,
                         .EyebrowUpDownRight = brows - 1,
                         .MouthCornerUpDownLeft = mouth - 1,
                         .MouthCornerUpDownRight = mouth + 1};
        Hold(face);
        EXPECT_EQ(recognizer.expression, result) << mouth << ", " << brows;
    }

    // Smoothing passes 0.4 of one frame, however often that frame is seen.
    face.features = {.MouthCornerUpDownLeft = -0.4F, .MouthCornerUpDownRight = -0.4F};
    // One frame gives -0.4 * 0.4 = -0.16, short of where "fun" begins. If each update smoothed the
    // same frame again, the value would pass the threshold within this time.
    Show(face, 1);
    EXPECT_EQ(recognizer.expression, "neutral");
    EXPECT_NEAR(recognizer.expressionTime, world.Time() - 1, 2 * FrameTime);
    // At half sensitivity the next frame still does not begin "fun"; back at 1, the one after it
    // does.
    recognizer.simpleSensitivity = 0.5F;
    Show(face);
    EXPECT_EQ(recognizer.expression, "neutral");
    recognizer.simpleSensitivity = 1;
    Show(face);
    EXPECT_EQ(recognizer.expression, "fun");
    recognizer.predict = false;
    Run(FrameTime);
    EXPECT_EQ(recognizer.expression, "");
}

TEST_F(Recognizer, RecordsEveryOtherNewFrameUntilFullAndThenReplaces)
{
    SetSamples({{"neutral", Samples(0, maxSamples - 3)}});
    recognizer.recording = true;
    // Every other frame counts, so four frames add two samples to maxSamples - 3. The run that
    // follows brings no new frame and must add nothing.
    for (int i = 0; i < 4; ++i)
        ShowSample(1);
    Run(1);
    EXPECT_EQ(recognizer.SampleCount("neutral"), maxSamples - 1);

    // Only one place is left. Filling it ends the recording, so the remaining frames are not
    // stored.
    for (int i = 0; i < 4; ++i)
        ShowSample(1);
    EXPECT_FALSE(recognizer.recording);
    EXPECT_EQ(recognizer.percentRecorded, 100);
    EXPECT_EQ(Saved().expressions["neutral"].back(), StoredSample(1, 0));

    // With over-recording allowed, new samples take the place of old ones and the count stays at
    // maxSamples. These 15 frames leave three new samples.
    recognizer.recording = recognizer.allowOverRecording = true;
    for (int i = 0; i < 15; ++i)
        ShowSample(2);
    EXPECT_EQ(std::ranges::count(Saved().expressions["neutral"], StoredSample(2, 0)), 3);
    EXPECT_EQ(recognizer.SampleCount("neutral"), maxSamples);

    recognizer.clear = true;
    Run(FrameTime);
    EXPECT_EQ(std::tuple(recognizer.clear, recognizer.expressionNumber, recognizer.percentRecorded),
              std::tuple(false, 0, 0));
}

TEST_F(Recognizer, KeepsTenLabelsInAlphabeticalOrder)
{
    recognizer.recording = true;
    // With no frames skipped, one frame per label is enough to store it.
    recognizer.recordingSkip = 0;
    for (const char* label : {"j", "I", "h", "g", "f", "e", "d", "B", "b", "a", "eleventh"}) {
        recognizer.calibrationExpression = label;
        ShowSample(0);
    }
    // Case counts only between equal letters, so "b" comes before "B" and "I" stands between "h"
    // and "j". The eleventh label is refused and ends the recording.
    EXPECT_THAT(recognizer.GetExpressions(), ElementsAre("a", "b", "B", "d", "e", "f", "g", "h", "I", "j"));
    EXPECT_FALSE(recognizer.recording);
    EXPECT_EQ(recognizer.calibrationExpression, "");
}

TEST_F(Recognizer, TrainsOnLabelsWithEnoughSamplesAndStabilizesItsPredictions)
{
    SamplesByLabel samples{{"few", Samples(2, 20)}, {"fun", Samples(0, 21)}, {"neutral", Samples(1, maxSamples)}};
    // One sample is a column short and the other holds NaN. Neither is counted, so "few" stays at
    // 20 and is skipped, while 21 samples are just enough to train with a warning.
    samples["few"].insert(samples["few"].end(), {ExpressionSample(223), ExpressionSample(224, NAN)});
    SetSamples(samples);
    recognizer.weightMap = {{{"neutral", 50}}};
    recognizer.train = recognizer.predict = true;
    Run(FrameTime);

    ASSERT_TRUE(recognizer.modelReady && !recognizer.train) << logged;
    EXPECT_THAT(recognizer.warnings,
                ElementsAre("Skipping expression few due to lack of collected data. (20)",
                            "Expression fun has little data and might be inaccurate. (21)"));
    EXPECT_THAT(logged, HasSubstr("weight 1 for fun.\n[Training info] Adding weight 50 for neutral."));
    // A quarter of each label, rounded up, is kept for testing: 21 samples leave 6, and 1666 leave
    // 417.
    EXPECT_EQ(recognizer.confusionMatrix, (CountMatrix{{6, 0}, {0, 417}}));
    EXPECT_EQ(recognizer.accuracy, 1);

    std::vector<std::string> results;
    // A label shows only after two equal predictions in a row, so the single 0 in third place
    // changes nothing, and "fun" comes with the second of the last two.
    for (const int label : {1, 1, 0, 1, 0, 0}) {
        ShowSample(label);
        // The time is renewed when the expression changes, not whenever it is confirmed.
        const bool renewed = recognizer.expressionTime == static_cast<float>(world.Time());
        results.push_back(recognizer.expression + (renewed ? " now" : ""));
    }
    EXPECT_THAT(results, ElementsAre("", "neutral now", "neutral", "neutral", "neutral", "fun now"));
}

TEST_F(Recognizer, WarnsOfLabelsThatItCannotTellApart)
{
    // Both labels hold the same sample, so the weight of 50 pulls every prediction to "b". All
    // tests of "a" are then wrong and the accuracy is one half.
    SetSamples({{"a", {40, StoredSample(0, 0)}}, {"b", {40, StoredSample(0, 0)}}});
    recognizer.weightMap = {{{"b", 50}}};
    recognizer.useThunderSVM = true;
    recognizer.pointSelection = {false, false, false, false, false, false, true, false, false, false, true};
    ASSERT_TRUE(recognizer.TrainModel());
    EXPECT_EQ(recognizer.warnings.back(),
              "[Training warning] The expression \"a\" is misclassified with a chance of 100.00%.");
    EXPECT_EQ(recognizer.accuracy, 0.5);
    // In the layout of FaceOf, columns 5 to 11 are the raw rotation, 186 to 188 are point 58 and
    // 198 to 200 are point 62.
    EXPECT_THAT(Saved().indices, ElementsAre(5, 6, 7, 8, 9, 10, 11, 186, 187, 188, 198, 199, 200));
    // An empty selection stands for a default set of columns, not for none.
    EXPECT_EQ(SelectPoints({}).size(), 151);
}

TEST_F(Recognizer, AFailedTrainingIsReportedAndLeavesAFileThatLoads)
{
    recognizer.LoadFromBytes(ReadFile(ModelFile("full.bin")));
    // ClearExpression empties the label that is currently set for calibration. Clearing two of the
    // three leaves one, too few to train.
    for (const char* label : {"fun", "neutral"}) {
        recognizer.calibrationExpression = label;
        recognizer.ClearExpression();
    }
    EXPECT_FALSE(recognizer.TrainModel() || recognizer.modelReady);
    EXPECT_EQ(recognizer.warnings.back(),
              "[Training error] The number of expressions that can be used for training is "
              "1, which is either below 2 or higher than 10.");
    // Although `modelReady` is false, the saved file must still hold a model that loads.
    EXPECT_TRUE(Saved().model->Ready());

    recognizer.LoadFromBytes(ReadFile(ModelFile("full.bin")));
    // The samples suffice this time, so the failure comes from the cost, and all three labels must
    // survive it.
    recognizer.C = 0;
    EXPECT_FALSE(recognizer.TrainModel() || recognizer.modelReady);
    EXPECT_THAT(recognizer.warnings.back(), StartsWith("[Training error]"));
    EXPECT_EQ(Saved().expressions.size(), 3);
}

TEST_F(Recognizer, WithoutAReceiverEveryOperationOnlyResetsTheResults)
{
    recognizer.LoadFromBytes(ReadFile(ModelFile("full.bin")));
    recognizer.mienso = nullptr;
    recognizer.recording = true;
    // Each call has to fail for the next one to be reached, so all four are run.
    EXPECT_FALSE(recognizer.PredictExpression() || recognizer.CaptureCalibrationData() || recognizer.TrainModel()
                 || recognizer.SaveToBytes());
    EXPECT_FALSE(recognizer.modelReady || recognizer.recording);
}

TEST(TrainingSet, NeverTestsOnASampleThatItLearnsFrom)
{
    std::vector<ExpressionSample> samples;
    // Column 1 holds the sample's own number and is the only one selected below, so each feature
    // tells which sample it came from.
    for (int i = 0; i < 100; ++i)
        samples.push_back({0, static_cast<float>(i)});
    Random random(1);
    TrainingSet set;
    set.AddClass(0, samples, std::vector{1}, random);

    // The 75 training samples are repeated to fill 1249 rows, while the 25 test samples are used
    // once each.
    EXPECT_EQ(std::pair(set.training.Count(), set.test.Count()), std::pair(1249, 25));
    std::set<float> seen(set.training.features.begin(), set.training.features.end());
    EXPECT_EQ(seen.size(), 75);
    // Taking the first 75 samples in order would give 74 as the highest number.
    EXPECT_GT(*seen.rbegin(), 75) << "not shuffled";
    seen.insert(set.test.features.begin(), set.test.features.end());
    // 75 numbers from training and 25 from testing make 100 only if no sample is in both sets.
    EXPECT_EQ(seen.size(), 100);
}

} // namespace
} // namespace velmo::test
