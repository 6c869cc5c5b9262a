# The release's settings, sourced by ./package and the release check; the
# environment overrides each, as the release check does for its signed build.
#
# HELP_URL      the support link: Apps & features' support link (ARPHELPLINK),
#               the manifests' PublisherSupportUrl, and the reporting route
#               that the release's copy of SECURITY.md names
# ABOUT_URL     the product's page: Apps & features' information link
#               (ARPURLINFOABOUT), the manifests' PackageUrl and PublisherUrl
# DOWNLOAD_URL  the folder this version's downloads are published in, ending
#               in "/", @VERSION@ standing for the version: each manifest's
#               InstallerUrl is it followed by the MSI's file name
# PACKAGE_IDENTIFIER  the package's identifier in the Windows package
#               manager, the same for every version
#
# A signed release needs the three links, each https: ./package refuses to
# sign without them. An unsigned test build goes on without them: its
# packages have no support links, its SECURITY.md says it is a test build,
# and its manifests name downloads under the reserved domain "invalid".
# shellcheck shell=sh
: "${HELP_URL=}"
: "${ABOUT_URL=}"
: "${DOWNLOAD_URL=}"
: "${PACKAGE_IDENTIFIER=YunShanGongFang.DateFormatCheck}"
export HELP_URL ABOUT_URL DOWNLOAD_URL PACKAGE_IDENTIFIER
