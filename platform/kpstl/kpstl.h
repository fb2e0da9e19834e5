// The steel library: every public header in one include.
#pragma once

#include "kpstl_algemeen.h"
#include "kpstl_brand.h"
#include "kpstl_codes.h"
#include "kpstl_doorbuiging.h"
#include "kpstl_element.h"
#include "kpstl_en3p11.h"
#include "kpstl_en3p12.h"
#include "kpstl_en3p15.h"
#include "kpstl_en3p18.h"
#include "kpstl_imperfecties.h"
#include "kpstl_kip.h"
#include "kpstl_lassen.h"
#include "kpstl_meldingen.h"
#include "kpstl_na3p11.h"
#include "kpstl_norm.h"
#include "kpstl_werkrecord.h"
