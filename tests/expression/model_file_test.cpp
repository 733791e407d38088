/*
 * Checks how expression files are read and written, with files from another serializer, files of
 * our own and damaged bytes. Most tests go through the recognizer's `load` and `save` flags, which
 * take effect in the next update, and then predict stored samples to prove that the model works.
 * Others call the file format directly, to look at the raw object graph or to damage it.
 */
#include "expression/recognizer_fixture.h"
#include "platform/classifier/format_error.h"
#include "platform/classifier/gzip.h"
#include "platform/classifier/nrbf_reader.h"
#include "support/temporary_folder.h"
#include "tracking/desktop/expression/expression_model_loader.h"
#include "tracking/desktop/expression/mienso_expression_representation.h"

namespace velmo::test {
namespace {

using testing::HasSubstr;
using File = MiensoExpressionRepresentation;

// The position is the label number of StoredSample, so sample i of a loop belongs to Labels[i %
// 3].
const std::vector<std::string> Labels{"fun", "neutral", "驚き"};

class ModelFileTest : public RecognizerWorld {
protected:
    // Asks for predictions as well, so a file without a usable model also shows whether `predict`
    // is switched off again.
    void Load(const Path& file)
    {
        recognizer.filename = file;
        recognizer.load = recognizer.predict = true;
        Run(FrameTime);
    }

    void ExpectStoredSamplesAreNamed()
    {
        // Covers 25 samples of each label; i = 4 shows number 1 of "neutral". The label changes in
        // every round, and a new one is accepted only after two frames in a row, hence the second
        // showing.
        for (int i = 0; i < 75; ++i) {
            ShowSample(i % 3, i / 3);
            ShowSample(i % 3, i / 3);
            ASSERT_EQ(recognizer.expression, Labels[i % 3]) << logged;
        }
    }

    TemporaryFolder folder;
};

TEST_F(ModelFileTest, FilesOfAnotherSerializerLoadPredictAndSurviveOurSaving)
{
    Begin();
    SamplesByLabel stored;
    for (int i = 0; i < 75; ++i)
        stored[Labels[i % 3]].push_back(StoredSample(i % 3, i / 3));

    for (const char* name : {"full.bin", "no-indices.bin", "samples-only.bin"}) {
        SCOPED_TRACE(name);
        Load(ModelFile(name));
        // Loading used the same field, so the name must change before saving or the save would go
        // to the original file.
        recognizer.filename = folder / name;
        recognizer.save = true;
        Run(FrameTime);
        EXPECT_EQ(File::LoadSerialized(ReadFile(folder / name)).expressions, stored);

        // Predicts from the original and from our copy, so a model that is lost or altered in
        // saving shows up.
        for (const Path& file : {ModelFile(name), folder / name}) {
            Load(file);
            if (file.filename() != "samples-only.bin")
                ExpectStoredSamplesAreNamed();
        }
    }
    // The last file loaded was "samples-only.bin", which has no model; `predict` was set by Load
    // and must have been cleared.
    EXPECT_FALSE(recognizer.modelReady || recognizer.predict);
    EXPECT_EQ(recognizer.expression, "");
}

TEST_F(ModelFileTest, OurMapHasWhatOtherReadersNeed)
{
    // An untrained model must be written as null model bytes, labels and indices, while the map
    // keeps its bookkeeping fields.
    const nrbf::Graph graph = nrbf::Read(Gunzip(File::ToSerialized({{"fun", {}}}, SVMModel(), {}, {}, {}), 10'000));
    const nrbf::Node root(graph);
    EXPECT_GT(root["expressions"]["HashSize"].Int(), 0);
    EXPECT_FALSE(root["expressions"]["Comparer"].IsNull() || root["expressions"]["Version"].IsNull());
    EXPECT_TRUE(root["modelBytes"].IsNull() && root["classLabels"].IsNull() && root["indices"].IsNull());
}

TEST_F(ModelFileTest, ABadFileIsReportedAndChangesNothing)
{
    const Bytes good = ReadFile(ModelFile("full.bin"));
    const File file = File::LoadSerialized(good);
    // Pairs the valid model with labels or indices that do not suit it, so only the mismatch can
    // be the cause of the error.
    const auto with = [&](const std::vector<std::string>& labels, const std::vector<int>& indices) {
        return File::ToSerialized({}, *file.model, labels, indices, {});
    };
    // The gzip trailer has 8 bytes, so cutting off 9 also reaches into the data. Column indices
    // run from 0 to 223, so 224 and -1 lie just outside. This model takes 41 columns and needs
    // three different labels.
    const std::pair<Bytes, const char*> cases[] = {
        {{}, "cut short"},
        {Bytes(good.begin(), good.end() - 9), "cut short"},
        {Bytes(100, 'x'), "not gzip"},
        {Gzip(Bytes(100, 'x')), "not a serialized object graph"},
        {Gzip(Bytes(File::MaxSize + 1)), "unpacks to more than"},
        {*file.model->SaveModel(), "'root' is not a Mienso.MiensoExpression+MiensoExpressionRepresentation"},
        {with(Labels, std::vector(41, 224)), "224 columns"},
        {with(Labels, std::vector(41, -1)), "224 columns"},
        {with(Labels, {1, 2}), "41 columns"},
        {with({}, file.indices), "3 classes"},
        {with({"a", "b", "a"}, file.indices), "3 classes"},
    };

    Begin();
    Load(ModelFile("full.bin"));
    const Bytes before = *recognizer.SaveToBytes();
    Load(folder / "bad");
    EXPECT_THAT(logged, HasSubstr("No such file"));
    for (const auto& [bytes, problem] : cases) {
        logged.clear();
        WriteFileAtomically(folder / "bad", bytes);
        Load(folder / "bad");
        EXPECT_THAT(logged, testing::AllOf(HasSubstr(folder / "bad"), HasSubstr(problem)));
        // The request must be cleared after a failure too, or every update would try the same file
        // again.
        EXPECT_FALSE(recognizer.load);
    }
    // After all the failures the recognizer must save the same bytes as before the first one and
    // still predict with its old model.
    EXPECT_EQ(recognizer.SaveToBytes(), before);
    ExpectStoredSamplesAreNamed();
}

TEST_F(ModelFileTest, RandomDamageEndsInAFormatErrorOrAModelThatPredicts)
{
    File file = File::LoadSerialized(ReadFile(ModelFile("full.bin")));
    const Bytes outer = Gunzip(File::ToSerialized({{"a", {{1}}}}, SVMModel(), Labels, {1}, {}), File::MaxSize);
    const Bytes inner = Gunzip(*file.model->SaveModel(), File::MaxSize);
    // A fixed seed makes the same damage in every run, so a failure can be repeated.
    Random random(1);
    // Replaces one byte among the first `reach`. Packing afterwards gives a valid checksum, so the
    // damage gets past gzip to the parser behind it.
    const auto damage = [&](Bytes bytes, int reach) {
        bytes[random.Below(reach)] = static_cast<std::uint8_t>(random.Next());
        return Gzip(bytes);
    };

    int refused = 0;
    for (int round = 0; round < 1500; ++round) {
        try {
            // Even rounds damage the file's object graph, odd ones the first 600 bytes of the
            // model. A model that still loads must predict, and an exception other than
            // FormatError fails the test.
            if (round % 2 == 0)
                File::LoadSerialized(damage(outer, static_cast<int>(outer.size())));
            else
                EXPECT_TRUE(SVMModel(damage(inner, 600)).Predict(std::vector<float>(41), 1));
        } catch (const FormatError&) {
            ++refused;
        }
    }
    // Makes sure that the damage is really noticed: more than 300 of the 1500 rounds must be
    // refused.
    EXPECT_GT(refused, 300);
}

TEST_F(ModelFileTest, TheLoaderLeavesSimpleModeOnlyForAUsableModel)
{
    Begin();
    for (const std::string_view name : {"", "absent.bin", "samples-only.bin", "full.bin"}) {
        logged.clear();
        Handle<MiensoExpression> added;
        // The fields are filled in while the object is being built, so the loader finds the file
        // name when it starts.
        world.Root().Instantiate([&](SceneObject& tracker) {
            added = tracker.AddComponent<MiensoExpression>();
            added->mienso = mienso;
            added->predict = added->simpleMode = true;
            added->filename = name.empty() ? "" : ModelFile(name);
            tracker.AddComponent<ExpressionModelLoader>();
        });
        Run(2 * FrameTime);
        EXPECT_TRUE(added->predict);
        EXPECT_EQ(added->simpleMode, name != "full.bin");
        // The log names a file exactly when one was given and could not be used.
        EXPECT_EQ(logged.find(".bin") != std::string::npos, !name.empty() && added->simpleMode) << logged;
    }
}

} // namespace
} // namespace velmo::test
