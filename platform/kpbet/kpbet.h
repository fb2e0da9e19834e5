// The concrete library: EN 1992-1-1 with the Dutch annex and the recommended values.
#pragma once

#include "kpbet_en2_5.h"
#include "kpbet_en2_6.h"
#include "kpbet_en2_6_4.h"
#include "kpbet_en2_7.h"
#include "kpbet_en2_8.h"
#include "kpbet_en2_9.h"
#include "kpbet_en2_10_11.h"
#include "kpbet_buiging.h"
#include "kpbet_doorsnede.h"
#include "kpbet_dwarskracht.h"
#include "kpbet_hulp.h"
#include "kpbet_materialen.h"
#include "kpbet_melding.h"
#include "kpbet_norm.h"
#include "kpbet_scheur.h"
#include "kpbet_staven.h"
