/*
 * Registers the test components with the fields that prefab data can fill. TestProbe's counters
 * and Awake snapshots are left out, so they change only when its hooks run.
 */
#include "prefab_test_components.h"

namespace stackora::test {

STACKORA_COMPONENT(TestMarker, Component, FIELD(tag));
STACKORA_COMPONENT(TestSpecialMarker, TestMarker);
STACKORA_COMPONENT(TestProbe, Component, FIELD(flag), FIELD(count), FIELD(speed), FIELD(label), FIELD(size),
                   FIELD(offset), FIELD(tint), FIELD(tints), FIELD(mood), FIELD(moods), FIELD(numbers), FIELD(flags),
                   FIELD(target), FIELD(self), FIELD(rootRef), FIELD(marker), FIELD(picked), FIELD(special),
                   FIELD(markers), FIELD(targets), FIELD(shapes), FIELD(single));

}  // namespace stackora::test
