// The element kind of a section (DoorsnedeGeg::ElementType): 2 beam, 3 floor, 4 column, 5 wall, 6 wide-slab floor.
#pragma once

#include "kpzeblib_doorsnede.h"

inline bool CProfielRec_IsGroep2(const DoorsnedeGeg& d) { return d.ElementType == 2; }
inline bool CProfielRec_IsGroep6(const DoorsnedeGeg& d) { return d.ElementType == 6; }
inline bool CProfielRec_IsGroep4of5(const DoorsnedeGeg& d) { return d.ElementType == 4 || d.ElementType == 5; }
inline bool CProfielRec_IsGroep3of6(const DoorsnedeGeg& d) { return d.ElementType == 3 || d.ElementType == 6; }
inline bool CProfielRec_IsGroep3of5of6(const DoorsnedeGeg& d) {
  return d.ElementType == 3 || d.ElementType == 5 || d.ElementType == 6;
}
