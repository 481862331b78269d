// IcalComponent: a libical component tree owned by a unique_ptr, freed with
// the whole tree. Used on the thread that made it.
#ifndef MINDWICK_CALENDAR_ICAL_COMPONENT_H_
#define MINDWICK_CALENDAR_ICAL_COMPONENT_H_

#include <libical/ical.h>

#include <memory>

namespace mindwick {

struct IcalComponentFree {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using IcalComponent = std::unique_ptr<icalcomponent, IcalComponentFree>;

}  // namespace mindwick

#endif  // MINDWICK_CALENDAR_ICAL_COMPONENT_H_
