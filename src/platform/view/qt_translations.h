#pragma once

namespace velmo {

/// Makes Qt's own texts Japanese for as long as the application object lives: those of the file dialog, and what
/// screen readers are told of the controls. Later calls do nothing. A missing catalogue is logged as a warning.
void TranslateQtIntoJapanese();

} // namespace velmo
