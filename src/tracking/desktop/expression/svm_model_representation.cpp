/*
 * Converts the record of a single classifier to and from an object graph, uncompressed, since
 * packing is left to the caller.
 */
#include "tracking/desktop/expression/svm_model_representation.h"

#include "platform/classifier/nrbf_reader.h"
#include "platform/classifier/nrbf_writer.h"

namespace velmo {

namespace {

constexpr const char* ClassName = "Mienso.SVMModel+SVMModelRepresentation";

} // namespace

// Looks each value up by the name that `Write` gives it, so both lists must change together.
SVMModelRepresentation SVMModelRepresentation::Read(ByteView stream)
{
    const nrbf::Graph graph = nrbf::Read(stream);
    const nrbf::Node root = nrbf::Node(graph).OfClass(ClassName);
    return {
        .modelString = root["modelString"].Get<std::string>(),
        .cols = root["cols"].Int(),
        .maxClasses = root["maxClasses"].Int(),
        .means = root["means"].Get<std::vector<double>>(),
        .sdevs = root["sdevs"].Get<std::vector<double>>(),
    };
}

Bytes SVMModelRepresentation::Write() const
{
    // The text and the scales are passed by pointer and the two counts by value, so the record
    // must stay unchanged until the writer returns.
    return nrbf::Write({ClassName,
                        {
                            {"modelString", &modelString},
                            {"cols", cols},
                            {"maxClasses", maxClasses},
                            {"means", &means},
                            {"sdevs", &sdevs},
                        }});
}

} // namespace velmo
