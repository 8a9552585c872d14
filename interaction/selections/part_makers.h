// The part selections and the select manager as the chart model's interaction.
#pragma once

// Fills the chart model's interaction table with the part selections and the select manager.
void ZcInstallPartSelections();
