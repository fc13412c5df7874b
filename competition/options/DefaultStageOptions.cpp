/*
 * Builds complete stage options from a partial record in two layers. The lower layer is the
 * general defaults with one encounter made from the record's flat fields; the upper layer is the
 * record's own typed fields, which win wherever they are set.
 */
#include "competition/options/DefaultStageOptions.h"

#include <string>
#include <vector>

#include "competition/options/OverlayOptions.h"
#include "engine/records/JsonFields.h"

namespace qor {
namespace {

MatchConfiguration matchConfigurationFromFlatFields(const Json& partial) {
    const FieldReader reader(partial, "StageOptions");
    MatchConfiguration configuration;
    configuration.name = reader.getOptional<std::string>("name").value_or("Default");
    // The fallback is the value the fresh configuration already holds, so an absent field leaves
    // it unchanged.
    configuration.draw = reader.getOptional<bool>("draw").value_or(configuration.draw);
    configuration.numPoints = reader.getOptional<int>("numPoints").value_or(configuration.numPoints);
    configuration.numSets = reader.getOptional<int>("numSets").value_or(configuration.numSets);
    configuration.twoAhead = reader.getOptional<bool>("twoAhead").value_or(configuration.twoAhead);
    configuration.quickEntry = reader.getOptional<bool>("quickEntry").value_or(configuration.quickEntry);
    return configuration;
}

}  // namespace

StageOptions defaultStageOptions(const Json& partial) {
    StageOptions defaults = StageOptions::defaults();
    defaults.matchConfigurations = std::vector<MatchConfiguration>{matchConfigurationFromFlatFields(partial)};
    // A fresh record: the flat encounter fields and other members are not carried over.
    StageOptions given = StageOptions::fromJson(partial);
    given.source = Json::object();
    // A matchConfigurations list in the record replaces the single flat-field encounter as a
    // whole; the two are not merged.
    return overlayOptions(defaults, given);
}

}  // namespace qor
