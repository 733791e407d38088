// An expression model file, which is four formats one inside the other. An edit seldom survives a checksum or a
// length around it, so the first byte says at which of them the input begins.

#include "fuzz/support/target.h"
#include "platform/classifier/format_error.h"
#include "platform/classifier/gzip.h"
#include "tracking/desktop/expression/mienso_expression_representation.h"
#include "tracking/desktop/expression/svm_model_representation.h"

namespace velmo::fuzz {

namespace {

// The first byte counts modulo `LayerCount`, which must therefore stay last: 5 gives 5 % 4 = 1, a
// `FileGraph`.
enum Layer : std::uint8_t { File, FileGraph, ModelGraph, ModelText, LayerCount };

// A bare model text does not bring its shape along, so the seeds must be trained with these same
// two numbers.
constexpr int Columns = 2;
constexpr int Classes = 3;
constexpr std::size_t MaxSize = MiensoExpressionRepresentation::MaxSize;

void Use(const SVMModel& model)
{
    if (!model.Ready())
        return;
    const float predicted = model.Predict(std::vector<float>(model.Cols(), 0.5F), 1).value().front();
    Require(predicted >= 0 && predicted < static_cast<float>(model.MaxClasses()), "a model names one of its classes");
    // A refusal of our own output has to be caught here, or `Run` would take it for a refused
    // input.
    Require(Accepts<FormatError>([&] { SVMModel(model.SaveModel().value()); }), "a model can be saved and read again");
}

// Wraps an inner layer and hands it to the layer around it, so that edited bytes get a fresh gzip
// shell that fits them. A `ModelText` becomes a `ModelGraph`, which is zipped and used.
void Load(Layer layer, ByteView bytes)
{
    switch (layer) {
    case File: return Use(*MiensoExpressionRepresentation::LoadSerialized(bytes).model);
    case FileGraph: return Load(File, Gzip(bytes));
    case ModelGraph: return Use(SVMModel(Gzip(bytes)));
    default:
        return Load(ModelGraph,
                    SVMModelRepresentation{std::string(AsText(bytes)), Columns, Classes, {0, 0}, {1, 1}}.Write());
    }
}

Bytes At(Layer layer, Bytes bytes)
{
    bytes.insert(bytes.begin(), layer);
    return bytes;
}

} // namespace

bool Run(ByteView input)
{
    // The test for emptiness must come first, as `input[0]` needs a byte to read.
    return !input.empty()
        && Accepts<FormatError>([&] { Load(static_cast<Layer>(input[0] % LayerCount), input.subspan(1)); });
}

std::vector<Bytes> Seeds()
{
    // Six points of two columns, a pair for each class: (5, 0) and (5, 1) belong to class 1, for
    // example.
    const std::vector<float> features{0, 0, 0, 1, 5, 0, 5, 1, 0, 5, 1, 5};
    std::vector<float> labels{0, 0, 1, 1, 2, 2};
    SVMModel model;
    model.TrainModel(features, labels, {}, static_cast<int>(labels.size()), Columns, true, 2);

    // The labels have two samples, one and none, so the file also holds an empty list.
    const SamplesByLabel samples{{"fun", {{0, 0}, {0, 1}}}, {"neutral", {{5, 0}}}, {"驚き", {}}};
    const Bytes file =
        MiensoExpressionRepresentation::ToSerialized(samples, model, {"fun", "neutral", "驚き"}, {0, 1}, {});
    const Bytes modelGraph = Gunzip(model.SaveModel().value(), MaxSize);
    // One trained model, unwrapped to each of the four depths.
    return {At(File, file), At(FileGraph, Gunzip(file, MaxSize)), At(ModelGraph, modelGraph),
            At(ModelText, ToBytes(SVMModelRepresentation::Read(modelGraph).modelString))};
}

} // namespace velmo::fuzz
