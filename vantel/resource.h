// Names of the resource identifiers of Vantel.dll.
#pragma once
