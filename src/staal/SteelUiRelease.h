// Release number of the steel user-interface library.
#pragma once

// 5.91.
float Rel_Info_Steel_UI();
