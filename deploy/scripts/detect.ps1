# detect.ps1: 0 compliant, 1 not (remediate.ps1 fixes it), 0 where it does not apply
# dfcheck.exe: in the folder that the package remembers (reg.exe reads either
# registry view from any PowerShell), else in the folder its uninstall entry
# names, else in Program Files
$folders = @(
  foreach ($view in 64, 32) {
    reg.exe query HKLM\Software\DateFormatCheck /v InstallDir "/reg:$view" 2>$null |
      ForEach-Object { if ($_ -match '\sREG_SZ\s+(.+)$') { $Matches[1] } }
  }
  Get-ItemProperty -ErrorAction SilentlyContinue -Path `
    'HKLM:\Software\Microsoft\Windows\CurrentVersion\Uninstall\*',
    'HKLM:\Software\WOW6432Node\Microsoft\Windows\CurrentVersion\Uninstall\*' |
    Where-Object { $_.DisplayName -eq 'DateFormatCheck' } | ForEach-Object { $_.InstallLocation }
  foreach ($programs in $env:ProgramW6432, ${env:ProgramFiles(x86)}, $env:ProgramFiles) {
    if ($programs) { "$programs\DateFormatCheck" }
  }
)
$dfcheck = $folders | Where-Object { $_ } | ForEach-Object { Join-Path $_ 'dfcheck.exe' } |
  Where-Object { Test-Path -LiteralPath $_ } | Select-Object -First 1
if (-not $dfcheck) { "Not applicable: dfcheck.exe is not installed"; exit 0 }
& $dfcheck
$status = $LASTEXITCODE
if ($status -eq 0) { exit 0 }
# 2: dfcheck does not check this account (a service account, or one with no profile loaded).
if ($status -eq 2) { "Not applicable: dfcheck does not check this account"; exit 0 }
# A policy that keeps the regional settings: the remediation could not change them.
if ((& $dfcheck --json | ConvertFrom-Json).overridesDisallowed) {
  "Not applicable: a policy keeps the regional settings"; exit 0
}
exit 1
