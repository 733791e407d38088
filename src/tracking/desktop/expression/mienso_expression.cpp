/*
 * Records labelled samples from the tracker, trains or loads a classifier and names the expression
 * of the current face. Update carries out requests that are set as flags, in the order clear,
 * record, train, load, save, predict. Recording and predicting both take frames through
 * TakeNewFrame, which compares with the time that Update stores at its end. Simple mode needs no
 * trained model and works from thresholds on the features.
 */
#include "tracking/desktop/expression/mienso_expression.h"

#include "platform/classifier/format_error.h"
#include "platform/scene/world.h"
#include "platform/system/files.h"
#include "tracking/desktop/expression/mienso_expression_representation.h"
#include "tracking/desktop/expression/thunder_svm_model.h"
#include "tracking/desktop/mienso.h"

#include <cmath>

namespace velmo {

void MiensoExpression::Start()
{
    if (!mienso)
        mienso = Object().GetComponent<Mienso>();
    ResetInfo();
    if (!mienso)
        return;
    model = useThunderSVM ? std::make_unique<ThunderSVMModel>() : std::make_unique<SVMModel>();
    rnd = Random(GetWorld().random.Next());
}

void MiensoExpression::Update()
{
    ++frameCount;
    // Without a tracker or model this drops a request to record, clear or train, while load and
    // save stay set.
    if (!RequireReceiver())
        return;

    if (clear)
        ClearExpression();
    if (recording)
        CaptureCalibrationData();
    if (train)
        TrainModel();
    expressionNumber = static_cast<int>(expressions.size());
    if (load)
        LoadFromFile();
    if (save)
        SaveToFile();

    if (!predict)
        expression.clear();
    else if (simpleMode || modelReady)
        PredictExpression();
    else
        predict = false;

    UpdatePercentRecorded();
    // Stored last, so that recording and predicting can use the same frame in one update; storing
    // it in TakeNewFrame would leave nothing new for the prediction.
    if (miensoData)
        lastCapture = miensoData->time;
}

void MiensoExpression::ResetInfo()
{
    recording = clear = train = modelReady = false;
    accuracy = percentRecorded = expressionTime = 0;
    confusionMatrix.clear();
    confusionMatrixString.clear();
    warnings.clear();
    expression.clear();
    ResetPrediction();
}

void MiensoExpression::ResetPrediction()
{
    // -1 is no class, so the expression stays empty until a prediction has settled.
    currentPrediction = lastPrediction = -1;
    lastPredictionCount = 0;
}

bool MiensoExpression::RequireReceiver()
{
    if (mienso && model)
        return true;
    ResetInfo();
    return false;
}

bool MiensoExpression::TakeNewFrame()
{
    miensoData = mienso->GetMiensoData(faceId);
    return miensoData && miensoData->time > lastCapture;
}

bool MiensoExpression::CaptureCalibrationData()
{
    if (!RequireReceiver())
        return false;
    // A skip of 0 would make the remainder below divide by zero.
    recordingSkip = std::max(recordingSkip, 1);
    overRecordingSkip = std::max(overRecordingSkip, 1);
    if (calibrationExpression.empty())
        return false;
    // Only a new label can meet the limit; known ones may go on recording. Tested before the
    // lookup below, which creates the label.
    if (!expressions.contains(calibrationExpression) && expressions.size() >= MaxLabels) {
        recording = false;
        calibrationExpression.clear();
        return false;
    }
    if (!TakeNewFrame())
        return false;

    std::vector<ExpressionSample>& samples = expressions[calibrationExpression];
    const bool full = samples.size() >= maxSamples;
    if (full) {
        UpdatePercentRecorded();
        // A full label goes on only by overwriting random samples, which does not make it grow.
        recording = allowOverRecording;
        if (!recording)
            return false;
    }
    // Counts updates, not tracker frames: with a skip of 3, a new frame is stored only in an
    // update whose number divides by 3. A frame passed over still gives true.
    if (frameCount % (full ? overRecordingSkip : recordingSkip) != 0)
        return true;

    (full ? samples[rnd.Below(maxSamples)] : samples.emplace_back()) = GetData(*miensoData);
    UpdatePercentRecorded();
    return true;
}

void MiensoExpression::ClearExpression()
{
    clear = false;
    if (RequireReceiver())
        expressions.erase(calibrationExpression);
}

void MiensoExpression::UpdatePercentRecorded()
{
    percentRecorded = static_cast<float>(SampleCount(calibrationExpression)) * 100 / maxSamples;
}

std::vector<std::string> MiensoExpression::GetExpressions() const
{
    return SortedLabels(expressions);
}

int MiensoExpression::SampleCount(const std::string& label) const
{
    const auto found = expressions.find(label);
    return found == expressions.end() ? 0 : static_cast<int>(found->second.size());
}

bool MiensoExpression::PredictExpression()
{
    if (!mienso)
        return false;
    if (!simpleMode && !(modelReady && model && model->Ready())) {
        ResetInfo();
        return false;
    }
    if (!TakeNewFrame())
        return false;
    if (!simpleMode) {
        Classify(GetData(*miensoData));
        return true;
    }

    const MiensoFeatures& features = miensoData->features;
    expression = thresholds_.ThresholdDetection((features.MouthCornerUpDownLeft + features.MouthCornerUpDownRight) / 2,
                                                (features.EyebrowUpDownLeft + features.EyebrowUpDownRight) / 2,
                                                simpleSmoothing, simpleSensitivity);
    expressionTime = static_cast<float>(GetWorld().Time());
    return true;
}

void MiensoExpression::Classify(const ExpressionSample& sample)
{
    std::vector<float> features;
    AppendColumns(sample, indices, features);
    // The class comes back as a floating-point number and serves as an index into classLabels,
    // hence the rounding.
    const auto predicted = static_cast<int>(std::nearbyint(model->Predict(features, probabilities, 1).value().front()));

    lastPredictionCount = predicted == lastPrediction ? lastPredictionCount + 1 : 1;
    lastPrediction = predicted;
    // With a stabilizer of 3 a class is adopted at its fourth prediction in a row; until then the
    // former expression stays.
    if (lastPredictionCount > expressionStabilizer) {
        currentPrediction = predicted;
        expressionTime = static_cast<float>(GetWorld().Time());
    }
    const bool known = currentPrediction >= 0 && currentPrediction < std::ssize(classLabels);
    expression = known ? classLabels[currentPrediction] : "";
}

void MiensoExpression::LoadFromBytes(ByteView bytes)
{
    load = false;
    if (!RequireReceiver())
        return;
    // Parsed as a whole before these members change, so bytes that make it throw leave the old
    // samples and model in place.
    auto file = MiensoExpressionRepresentation::LoadSerialized(bytes);
    expressions = std::move(file.expressions);
    model = std::move(file.model);
    classLabels = std::move(file.classLabels);
    indices = std::move(file.indices);
    modelReady = modelReady || model->Ready();
    ResetPrediction();
}

void MiensoExpression::LoadFromFile()
{
    // Cleared before the reading, so that a load that throws is not repeated at each update.
    load = false;
    if (!RequireReceiver())
        return;
    try {
        LoadFromBytes(ReadFile(filename, MiensoExpressionRepresentation::MaxSize));
    } catch (const FormatError& error) {
        throw FileError(filename, Format("not a usable expression model: {}", error.what()));
    }
}

std::optional<Bytes> MiensoExpression::SaveToBytes()
{
    save = false;
    if (!RequireReceiver())
        return std::nullopt;
    return MiensoExpressionRepresentation::ToSerialized(expressions, *model, classLabels, indices, pointSelection);
}

void MiensoExpression::SaveToFile()
{
    // Without a tracker or model there are no bytes, and an existing file stays as it is.
    if (const std::optional<Bytes> bytes = SaveToBytes())
        WriteFileAtomically(filename, *bytes);
}

} // namespace velmo
