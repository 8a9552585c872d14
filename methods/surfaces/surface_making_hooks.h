// The surface classes as the plot painters' surface operations.
#pragma once

// Fills the painters' surface making table with the surface classes' operations.
void ZcInstallSurfaceMaking();
