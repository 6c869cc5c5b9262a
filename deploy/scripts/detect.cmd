@rem detect.cmd: passes on dfcheck's exit code, 0 compliant, 1 not (remediate.cmd fixes it)
@"%~dp0..\dfcheck.exe"
@exit /b %errorlevel%
