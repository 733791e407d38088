#pragma once

#include "platform/scene/component.h"
#include "tracking/desktop/expression/point_selection.h"
#include "tracking/desktop/expression/svm_model.h"
#include "tracking/desktop/expression/threshold_detector.h"
#include "tracking/desktop/expression/training_set.h"

namespace velmo {

class Mienso;
struct MiensoData;

/// Names the user's facial expression from the tracker's frames: by fixed thresholds in simple mode, and otherwise
/// by a classifier trained on samples of the user's own face. Without a receiver every operation only resets the
/// results.
class MiensoExpression : public Component {
public:
    static constexpr int MaxLabels = 10;

    /// When not set, the receiver on the same object.
    Handle<Mienso> mienso;
    int faceId = 0;

    /// Names the expression of every new frame. Switches itself off when it has neither simple mode nor a model.
    bool predict = false;
    bool simpleMode = false;
    float simpleSmoothing = 0.6F;
    float simpleSensitivity = 1;
    /// A class is taken once it was predicted for more than this many frames in a row.
    int expressionStabilizer = 1;

    /// The label that is recorded, and that `clear` removes.
    std::string calibrationExpression = "neutral";
    /// Stays on until the label is full, or with `allowOverRecording` goes on by replacing random samples.
    bool recording = false;
    bool allowOverRecording = false;
    /// One sample is taken every this many updates.
    int recordingSkip = 2;
    int overRecordingSkip = 5;

    bool useThunderSVM = false;
    bool enableProbabilityTraining = false;
    float C = 2;
    /// The cost of mistaking each label; 1 for a label that is not listed.
    std::optional<std::map<std::string, float>> weightMap;
    PointSelection pointSelection;

    /// The model file.
    std::string filename;

    /// Requests that the next update serves and takes back.
    bool clear = false;
    bool train = false;
    bool load = false;
    bool save = false;

    /// Empty while there is no result.
    std::string expression;
    /// The world's time of the last accepted result.
    float expressionTime = 0;
    /// By class number; all 0 unless the model was trained with them.
    std::vector<double> probabilities;

    int expressionNumber = 0;
    float percentRecorded = 0;
    bool modelReady = false;

    /// How the last training did on the samples that it had held back. The accuracy is 0 to 1.
    float accuracy = 0;
    CountMatrix confusionMatrix;
    std::string confusionMatrixString;
    std::vector<std::string> warnings;

    /// True when there was a new frame and room for it, even if it was skipped.
    bool CaptureCalibrationData();
    void ClearExpression();
    /// Blocks until it is done. `warnings` says why it failed.
    bool TrainModel();
    /// True when there was a new frame to name.
    bool PredictExpression();

    /// The labels of the model, by class number.
    std::vector<std::string> GetClassLabels() const { return classLabels; }
    /// The recorded labels, sorted.
    std::vector<std::string> GetExpressions() const;
    int SampleCount(const std::string& label) const;

    /// Replaces samples and model. Throws `FormatError`, or `FileError` for a file, and then changes nothing.
    void LoadFromBytes(ByteView bytes);
    void LoadFromFile();
    std::optional<Bytes> SaveToBytes();
    /// Replaces the file in one step. Throws `FileError`.
    void SaveToFile();

private:
    void Start() override;
    void Update() override;
    /// Like the avatar driver, which so gets the result in the frame in which it is found.
    FrameOrder Order() const override { return FrameOrder::Earliest; }

    void ResetInfo();
    void ResetPrediction();
    bool RequireReceiver();
    bool TakeNewFrame();
    void UpdatePercentRecorded();
    void Classify(const ExpressionSample& sample);

    SamplesByLabel TrainableSamples();
    std::vector<float> ClassWeights() const;
    void Evaluate(LabelledRows& test);
    bool FailTraining(const std::string& text);

    std::shared_ptr<const MiensoData> miensoData;
    /// On the tracker's clock.
    double lastCapture = 0;
    int frameCount = 0;
    ThresholdDetector thresholds_;

    SamplesByLabel expressions;
    Random rnd{0};
    /// Null until the component has started with a receiver.
    std::unique_ptr<SVMModel> model;
    /// These two always describe `model`.
    std::vector<std::string> classLabels;
    std::vector<int> indices;

    int currentPrediction = -1;
    int lastPrediction = -1;
    int lastPredictionCount = 0;
};

} // namespace velmo
