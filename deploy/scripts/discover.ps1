# discover.ps1: prints Compliant or NonCompliant, and nothing where the check does
# not apply (no dfcheck, an account it does not check, a policy); always exits 0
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
if (-not $dfcheck) { exit 0 }
$check = & $dfcheck --json 2>$null | ConvertFrom-Json
$status = $LASTEXITCODE
if ($status -eq 0) { "Compliant"; exit 0 }
if ($status -eq 2 -or $check.overridesDisallowed) { exit 0 }
"NonCompliant"
exit 0
