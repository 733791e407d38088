/*
 * Copies chosen pictures into the background folder and lists what it holds as sprites. Adding a
 * picture reads and test-decodes it, saves it under a free name, then rebuilds the list to find
 * its position. LocalList is the common source for adding, loading and looking up by index. It
 * asks Check about each file, which decodes only new or changed files and remembers the outcome,
 * failures included.
 */
#include "core/files/velmo_local_file_manager.h"

#include "core/game/velmo_game_manager.h"
#include "platform/system/app_info.h"
#include "platform/system/file_dialog.h"
#include "platform/system/text.h"

namespace velmo {

namespace {

constexpr std::array<std::string_view, 3> extensionList{".jpg", ".jpeg", ".png"};
constexpr std::size_t LargestFile = 512 * 1024 * 1024;

Path Folder()
{
    return App().dataFolder / "background";
}

bool HasPictureExtension(const Path& path)
{
    // The extension is lowered first, so PHOTO.JPG passes as well.
    return std::ranges::find(extensionList, AsciiLower(path.extension().string())) != extensionList.end();
}

/// Throws `FileError` unless the file is a picture that can be shown.
Bytes ReadPictureFile(const Path& path)
{
    // The small decoded picture is thrown away; it only proves that the content can be decoded,
    // whatever the extension says.
    constexpr int trialEdge = 64;
    Bytes content = ReadFile(path, LargestFile);
    if (!HasPictureExtension(path) || !DecodePicture(content, trialEdge))
        throw FileError(path, "not a JPEG or PNG picture of at most 64 megapixels");
    return content;
}

/// Throws when the picture cannot be written, as on a full or read-only disk.
Path SaveInFolder(const Path& source, const Bytes& content)
{
    std::filesystem::create_directories(Folder());
    Path target = Folder() / source.filename();
    // Existing files are never overwritten: if a.png and a(1).png exist, a new a.png is stored as
    // a(2).png.
    for (int counter = 1; std::filesystem::exists(target); ++counter)
        target = Folder() / Format("{0}({1}){2}", source.stem().string(), counter, source.extension().string());
    WriteFileAtomically(target, content);
    return target;
}

} // namespace

std::optional<Path> VelmoLocalFileManager::CopyIntoFolder(const Path& source)
{
    Bytes content;
    // Reading and saving have separate try blocks because the user gets different advice: choose
    // another picture, or look at the storage.
    try {
        content = ReadPictureFile(source);
    } catch (const std::runtime_error& error) {
        log::Error("The background was not added. {}", error.what());
        VelmoGameManager::Instance()->ShowDialog(
            "この画像は追加できませんでした。\n別のJPEGかPNGの画像をお試しください。");
        return std::nullopt;
    }
    try {
        return SaveInFolder(source, content);
    } catch (const std::runtime_error& error) {
        log::Error("The background could not be saved. {}", error.what());
        VelmoGameManager::Instance()->ShowDialog(CouldNotSaveText);
        return std::nullopt;
    }
}

Routine VelmoLocalFileManager::AddBackgroundImage(int presetCount, Callback<int> callback)
{
    co_await NextFrame();
    auto dialog = OpenFileDialog().Open("背景画像を選択", {"画像ファイル", {"jpg", "jpeg", "png"}});
    const Path chosen = co_await dialog;

    // Stays -1 when no file was chosen, when copying failed, or when the new file is not found in
    // the list.
    int index = -1;
    if (!chosen.empty()) {
        if (const std::optional<Path> target = CopyIntoFolder(chosen)) {
            // The list is read again after the copy, because the new name may sort anywhere in it.
            // With 3 presets and the new file second by name, the answer is 3 + 1 = 4.
            const Sprites list = LocalList().value_or(Sprites());
            // Paths can be compared directly, since the target and the directory entries both
            // start with Folder().
            if (const auto added = std::ranges::find(list, *target, &Sprite::File); added != list.end())
                index = presetCount + static_cast<int>(added - list.begin());
        }
    }
    callback(index);
}

Routine VelmoLocalFileManager::LoadBackgroundImages(Callback<const std::optional<Sprites>&> callback)
{
    co_await NextFrame();
    callback(LocalList());
}

std::optional<Path> VelmoLocalFileManager::GetFilePathWithIndex(int index)
{
    const std::optional<Sprites> list = LocalList();
    if (!list) {
        log::Error("Directory does not exist: {}", Folder().string());
        return std::nullopt;
    }
    if (index < 0 || index >= std::ssize(*list)) {
        log::Error("Index out of range: {0} (file count: {1})", index, list->size());
        return std::nullopt;
    }
    return (*list)[index].File();
}

std::optional<VelmoLocalFileManager::Sprites> VelmoLocalFileManager::LocalList()
{
    std::error_code error;
    std::filesystem::directory_iterator entry(Folder(), error);
    // Whatever keeps the folder from being opened counts as no folder; an existing folder without
    // pictures gives an empty list instead.
    if (error)
        return std::nullopt;

    Sprites list;
    // If advancing fails, the iterator becomes the end iterator, so the loop stops and the
    // pictures found so far are kept.
    for (; entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        if (!HasPictureExtension(entry->path()))
            continue;
        if (const Sprite& sprite = Check(entry->path()))
            list.push_back(sprite);
    }
    // Directory order is unspecified, so positions come from this sort. The unchanged path breaks
    // ties between names that differ only in case, such as A.png and a.png, which keeps their
    // order the same on each call.
    std::ranges::sort(list, {}, [](const Sprite& sprite) {
        return std::pair(AsciiLower(sprite.File().string()), sprite.File().string());
    });
    return list;
}

const Sprite& VelmoLocalFileManager::Check(const Path& path)
{
    std::error_code ignored;
    const auto modified = std::filesystem::last_write_time(path, ignored);
    const auto [entry, isNew] = checked_.try_emplace(path);
    CheckedFile& file = entry->second;
    // An unchanged file is answered from the cache, even when its sprite is empty because decoding
    // failed earlier.
    if (!isNew && file.modified == modified)
        return file.sprite;

    // The entry is reset before decoding, so a failure leaves an empty sprite with the new time,
    // and the file is not tried again until its time changes.
    file = {modified, {}};
    try {
        ReadPictureFile(path);
        file.sprite = Sprite::FromFile(path);
    } catch (const FileError& error) {
        log::Warning("A background is left out. {}", error.what());
    }
    return file.sprite;
}

} // namespace velmo
