/*
 * Defines the three global records, which start with their members' default values.
 */
#include "settings/regional_settings.h"

TRegionalSettings RegionalSettings;
TSystemLocale SystemLocale;
TLeadByteSet LeadByteSet;
