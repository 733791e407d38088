#pragma once

#include "core/config/background_config.h"
#include "core/files/velmo_local_file_manager.h"
#include "platform/controls/image.h"
#include "platform/scene/one_per_world.h"

namespace velmo {

class VelmoPlayerManager;

/// Owns the picture behind the avatars. Backgrounds are numbered presets first, then the user's own files.
class VelmoBackgroundManager : public Component, public OnePerWorld<VelmoBackgroundManager> {
public:
    Handle<Image> backgroundImage;

    /// After every change of the picture.
    Event<const Image&> OnBackgroundUpdated;
    /// The progress of the transfers of all player objects; see `VelmoImageSharingManager`.
    Event<const std::string&, float> OnImageSend;
    Event<float> OnImageReceived;

    const Image& BackgroundImage() const { return *backgroundImage; }
    /// The background chosen last; a picture received from the host does not change it.
    int Index() const { return index_; }
    bool UsingLocalFile() const { return index_ >= PresetCount(); }
    /// The user's own files have been listed.
    bool LocalFileLoaded() const { return localFileLoaded_; }

    std::vector<Sprite> GetAllBackgroundImages() const;

    /// An index outside the list changes nothing.
    void UpdateBackground(int index);
    void UpdateBackground(const Sprite& sprite);

    /// Lets the user add a file, and answers its index or -1. The background that is shown stays.
    Routine AddLocslBackgroundImage(Callback<int> callback);

    /// The file of the background that is shown; none, with an error in the log, when it is no longer there.
    std::optional<Path> GetCurrentLocalFilePath() const;

    /// Relays the progress of this player object's transfers from now on.
    void OnPlayerAdded(const VelmoPlayerManager& player);

private:
    void Start() override;
    void Update() override;

    static const BackgroundConfig& Config();
    static int PresetCount() { return static_cast<int>(Config().PresetBackgroundList().size()); }
    VelmoLocalFileManager& LocalFileManager() const;
    Routine GetLocalBackgroundImage();
    void ScaleImageToFit();
    void ImageSend(const std::string& id, float progress) const { OnImageSend.Raise(id, progress); }
    void ImageReceived(float progress) const { OnImageReceived.Raise(progress); }

    std::vector<Sprite> _localImages;
    int index_ = 0;
    bool localFileLoaded_ = false;
    ScreenSize resolution{0, 0};
};

} // namespace velmo
