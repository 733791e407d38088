/*
 * Takes calls by method name and turns them into a `MeshWorker`'s life: a start opens a source and
 * hands it to a new worker, a stop destroys it. The worker's thread sends nothing itself. Its
 * results wait until the next `Update`, which fills the preview texture and sends the messages
 * from the caller's thread. All the plug-in's objects reach the settings and the models through
 * one `Shared`.
 */
#include "platform/vision/mesh/face_mesh_plugin.h"

#include "platform/phone/face_mesh.h"
#include "platform/phone/native_texture.h"
#include "platform/vision/mesh/mesh_worker.h"

namespace velmo::vision {

namespace {

struct Shared {
    FaceMeshSettings settings;
    PendingModels models;

    // Starts loading on the first call and returns at once; later calls get the same future. A
    // load that threw stays in it too, so each later worker meets the same exception.
    const PendingModels& Models()
    {
        if (!models.valid()) {
            models = std::async(std::launch::async,
                                [folder = settings.modelFolder] { return std::make_shared<FaceModels>(folder); });
        }
        return models;
    }
};

class FaceMeshPlugin : public JavaObject {
public:
    explicit FaceMeshPlugin(std::shared_ptr<Shared> shared)
        : shared_(std::move(shared))
    {
    }

    int Call(std::string_view method, const std::vector<int>& arguments) override
    {
        if (method == "Start")
            return Start(arguments.at(0), arguments.at(1));
        if (method == "Update")
            Update();
        else if (method == "Stop")
            worker_.reset();
        else if (method != "SetDeviceRotation") // A desktop's camera does not turn with the window.
            throw std::runtime_error(Format("the face-mesh plug-in has no method {}", method));
        return 0;
    }

private:
    int Start(int width, int height)
    {
        const FaceMeshSettings& settings = shared_->settings;
        // The old worker goes first, so its thread has been joined and its source destroyed before
        // the next source is opened.
        worker_.reset();
        try {
            std::unique_ptr<FrameSource> source = settings.open(
                {.video = settings.video, .width = width, .height = height, .previewEdge = face_mesh::PreviewEdge});
            worker_.emplace(std::move(source), shared_->Models());
        } catch (const CaptureError& error) {
            // Kept for the next `Update`, because messages are sent only from there. The texture's
            // id is returned all the same.
            startFailure_ = error.what();
        }
        return preview_.Id();
    }

    void Update()
    {
        if (!startFailure_.empty())
            Deliver({.failure = std::exchange(startFailure_, {})});
        if (!worker_)
            return;
        for (MeshWorker::Result& result : worker_->Take())
            Deliver(std::move(result));
    }

    void Deliver(MeshWorker::Result result)
    {
        if (!result.failure.empty())
            log::Warning("The face cannot be tracked: {}", result.failure);
        // A result without a picture, such as a worker's last, leaves the previous one in the
        // texture.
        if (!result.preview.rgba.empty())
            preview_.Fill(std::move(result.preview));

        // Only a change is sent: found, found, lost gives "Face found" and then "No face".
        if (const bool found = result.mesh.has_value(); std::exchange(found_, found) != found)
            Send(found ? "OutputLog" : "OutputLogError", found ? "Face found" : "No face");
        if (result.mesh) {
            Send("OnChangeBoundingBox", result.mesh->box);
            Send("ReceiveAllVertex", result.mesh->vertices);
        }
    }

    static void Send(std::string_view message, std::string_view text)
    {
        SendToObject(face_mesh::ReceiverName, message, text);
    }

    std::shared_ptr<Shared> shared_;
    NativeTexture preview_;
    std::string startFailure_;
    // Empty until the first result, which therefore differs from either value and is always
    // announced.
    std::optional<bool> found_;
    std::optional<MeshWorker> worker_;
};

} // namespace

void RegisterFaceMeshPlugin(JavaBridge& bridge, FaceMeshSettings settings)
{
    // Made once, at registration; each object that the factory makes holds the same one.
    bridge.Register(face_mesh::PluginClass, [shared = std::make_shared<Shared>(Shared{std::move(settings)})] {
        return std::make_unique<FaceMeshPlugin>(shared);
    });
}

} // namespace velmo::vision
