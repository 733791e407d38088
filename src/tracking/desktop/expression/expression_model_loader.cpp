/*
 * Tries the recognizer's model file once at start and leaves simple mode only if the recognizer
 * then has a model ready.
 */
#include "tracking/desktop/expression/expression_model_loader.h"

#include "platform/scene/world.h"

namespace velmo {

void ExpressionModelLoader::Start()
{
    MiensoExpression& recognizer = *Object().GetComponent<MiensoExpression>();
    if (recognizer.filename.empty())
        return;
    recognizer.LoadFromFile();
    if (recognizer.modelReady)
        recognizer.simpleMode = false;
    else
        log::Warning("{}: holds no trained expression model", recognizer.filename);
}

} // namespace velmo
