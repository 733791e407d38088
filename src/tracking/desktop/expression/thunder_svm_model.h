#pragma once

#include "platform/classifier/parallel_svm_module.h"
#include "tracking/desktop/expression/svm_model.h"

namespace velmo {

/// The same classifier on the back-end that uses every core.
class ThunderSVMModel : public SVMModel {
public:
    ThunderSVMModel()
        : SVMModel(std::make_unique<ParallelSvmModule>(), "ThunderSVM")
    {
    }

    explicit ThunderSVMModel(ByteView bytes)
        : ThunderSVMModel()
    {
        LoadModel(bytes);
    }
};

} // namespace velmo
