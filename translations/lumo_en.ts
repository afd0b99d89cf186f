<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ChartAccess</name>
    <message>
        <source>this sweep cannot be saved as a measurement file: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartComparison</name>
    <message>
        <source>The sweep has fewer than two points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A frequency sweep cannot be compared with a distance sweep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A distance sweep cannot be compared with a frequency sweep.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartReport</name>
    <message>
        <source>Writing the report…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 of %3: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogPlacement</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LimitEdit</name>
    <message>
        <source>No limit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainConfig</name>
    <message>
        <source>The file could not be read, so it was not replaced; the settings of this session were kept in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be read, so it was not replaced; the settings of this session were not kept (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>Save &amp;data file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;image file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkerCaption</name>
    <message>
        <source>M%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenReport</name>
    <message>
        <source>Invaild file..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more files that could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more files were not opened: more than %2 files were waiting to open.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverlayReadings</name>
    <message>
        <source>M%1 at %2 %3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>out of its range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrivateFolder</name>
    <message>
        <source>%1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 belongs to user id %2, not to user id %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is open to other users (mode %2, expected 700)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReplacementFileDevice</name>
    <message>
        <source>can only be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportSummary</name>
    <message>
        <source>return loss at least %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSWR at most %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no limit to judge against</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>limit %1 is not a VSWR value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no sample to judge</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title / subtitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files that could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sample beyond the limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beyond the limit (%1): %2%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faults (reflection peaks at or above %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSWR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mismatch loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (continued)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Worst %1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Margin %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1   %2   %3 sweep   Serial %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot start the PDF document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot add a page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot finish the PDF document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>return loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files: %1 (%2 passed, %3 failed, %4 without a verdict%5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Judged: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No verdict: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faults (reflection peaks at or above %1 that stand %2 above their surroundings)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RibbonPages</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start distance(m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSWR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare with…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance to fault…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>the user of %1 cannot be checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 runs as user id %2, not as user id %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the single-instance folder is not private: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a connecting program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the running instance does not answer: nobody listens at %1 after %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program listening at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the running instance does not answer (waited %1 s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the running instance closed the connection without taking the files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>The files open in a window of their own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumo Viewer runs in a window of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>later starts cannot reach this one: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TColorPalettePopup</name>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TColorPickerButton</name>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLVRender</name>
    <message>
        <source>측정 시간</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>GPS 좌표</source>
        <translation>GPS position</translation>
    </message>
    <message>
        <source>측정 장비</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>시리얼 번호</source>
        <translation>Serial No.</translation>
    </message>
    <message>
        <source>측정 주파수(MHz)</source>
        <translation>Frequency(MHz)</translation>
    </message>
    <message>
        <source>측정거리(m)</source>
        <translation>Distance(m)</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>케이블 모델</source>
        <translation>Cable model</translation>
    </message>
    <message>
        <source>전파 속도</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>케이블 손실</source>
        <translation>Cable loss</translation>
    </message>
    <message>
        <source>Span(MHz)</source>
        <translation>Span(MHz)</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>File</translation>
    </message>
    <message>
        <source>형식</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>측정 주파수</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Span</translation>
    </message>
    <message>
        <source>Difference: no common range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference: %1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance(m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency(MHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq(MHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>△Freq(MHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>△Distance(m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기준 임피던스</source>
        <translation>Reference impedance</translation>
    </message>
</context>
<context>
    <name>TfPeloMarker2</name>
    <message>
        <source>Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency(MHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance(m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfPeloScaleFrm</name>
    <message>
        <source>Reference Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> VSWR </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> RL </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfPeloViewerMainFrm</name>
    <message>
        <source>Lumo Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweep files|*.dat;*.s1p;*.s2p;*.ts|dat file|*.dat|Touchstone files|*.s1p;*.s2p;*.ts|All Files|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not enough memory to open the file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfPelochildFrm</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save fail!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSWR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev. Peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Prek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare with…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no chart image to write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a name without a file type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file type &quot;.%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot save as %1; save as .dat, .csv, .jpg, .png, .svg or .pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is open in another window; close that window first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance to fault…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S11 (port 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S22 (port 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The distance to fault could not be computed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The distance to fault was computed with these remarks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory to draw this chart.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfPelocolorSettingFrm</name>
    <message>
        <source>Marker Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was the shortcut of &quot;%2&quot;; &quot;%2&quot; now has none.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfPelomarkerSettingFrm</name>
    <message>
        <source>Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance(m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency(MHz)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfPelosettingFrm</name>
    <message>
        <source>title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>subtitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>information title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>information value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marker table boundary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marker table title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marker type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chart boundary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chart major tick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chart axis label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chart axis title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chart series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autoscale margin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfPelotitlefrm</name>
    <message>
        <source>Title 편집</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThemeArchiveReader</name>
    <message>
        <source>not a PNG picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1×%2 pixels, larger than the %3×%3 an icon may have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a ZIP archive (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry has no size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds more image data than %1×%2 pixels need</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a damaged PNG picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrMDIChildGuideDock</name>
    <message>
        <source>Dock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VerdictStatus</name>
    <message>
        <source>No verdict: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, margin %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewerCommandLine</name>
    <message>
        <source>Viewer for the sweep files of a cable-and-antenna analyzer. A later start hands its files to the window that is already open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement files to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumo::ActionTable</name>
    <message>
        <source>File Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker delta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker all clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile &amp;Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tile Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSWR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Delta1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Delta2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Delta3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Delta4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Delta5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Delta6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Delta7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Delta8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Delta9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Delta10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Delta11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Delta12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Delta13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Delta14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Delta15</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumo::CompareDialog</name>
    <message>
        <source>Compare with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweeps drawn over this chart, placed by position (up to %1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference (this sweep minus the first one above)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A chart shows at most %1 other sweeps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window has no sweep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window was closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweeps (*.dat *.DAT *.s1p *.S1P *.s2p *.S2P *.ts *.TS);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no other chart window)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumo::DtfDialog</name>
    <message>
        <source>Distance to fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All the sweep allows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hann</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaiser (β 6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cable model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cable loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The distance sweep opens in a window of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band-pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low-pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low-pass needs frequencies that are harmonics of the step (f, 2f, 3f, …); it doubles the resolution and keeps the sign of a reflection. Automatic takes low-pass where the frequencies allow it, band-pass elsewhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumo::MainCommands</name>
    <message>
        <source>Data Files|*.dat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG Files|*.png|JPG Files|*.jpg|SVG Files|*.svg|PDF Files|*.pdf|All Files|*.jpg;*.png;*.svg;*.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Files|*.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Files|*.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Files|*.dat|JPG Files|*.jpg|PNG Files|*.png|SVG Files|*.svg|PDF Files|*.pdf|CSV Files|*.csv|All Files|*.dat;*.csv;*.jpg;*.png;*.svg;*.pdf</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumo::ThemeBinding</name>
    <message>
        <source>(height 1.5~)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(height 3~4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(width 12~20)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Wid/Hei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamond with line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle with line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumo::ThemeSettingsDialog</name>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumo::cli</name>
    <message>
        <source>Language of the chart&apos;s captions: ko (Korean) or en (English) (default: %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--lang must be ko or en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement files (.dat) or Touchstone files (.s1p, .s2p, .ts; S11).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no measurement file given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--limit must be a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--threshold must be a number of dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays help for this command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is the same file as the input %1; it is not replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the %1 of the one FILE to OUT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was already written for an earlier file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exports the trace of measurement files as CSV, one &quot;%8.6f&quot; value per line. One file goes to standard output or to -o OUT; with -d DIR every file goes to DIR/&lt;name&gt;.csv.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trace to export: vswr or rl (default: the file&apos;s view).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a column with another sweep of the same kind read at the FILE&apos;s positions (up to 4; a heading row is written).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --overlay: add the FILE minus the first overlay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement files (.dat) or Touchstone files (.s1p, .s2p, .ts; S11, with its frequency in a first column).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-o and -d exclude each other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>several files need -d DIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--trace must be vswr or rl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 needs a number from %2 to %3, not &quot;%4&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurement file to write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity factor of the cable (default 0.85).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cable loss in dB per 100 m, compensated (default 0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points of the distance sweep, 2 to 65535 (default 1001).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window: rect, hann or kaiser (default kaiser).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touchstone file (.s1p, .s2p, .ts).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage: lumo-cli dtf IN.s1p -o OUT.dat [options]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads a measurement written as hexadecimal text (two digits per byte) and saves it as a measurement file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexadecimal text file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage: lumo-cli hex2dat IN.txt -o OUT.dat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a measurement file in hexadecimal text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such configuration file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot prepare the built-in configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws the chart of measurement files as PNG or JPG images or SVG or PDF documents, as a chart window of that size shows it. One file goes to -o OUT; with -d DIR every file goes to DIR/&lt;name&gt;.&lt;format&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image format: png, jpg, or svg or pdf as vectors (default: OUT&apos;s extension, else png).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image size (default 1347x716).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme: black or white (default: the configuration&apos;s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trace to draw: vswr or rl (default: the file&apos;s view).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit the scale of both traces to their values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options from this configuration file (default: built in).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the configuration&apos;s, Korean when it names none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw another sweep of the same kind over the chart, placed by position (up to 4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --overlay: draw the FILE minus the first overlay against a scale on the right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give either -o OUT or -d DIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format must be png, jpg, svg or pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--theme must be black or white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--size must be WxH, each 1 to 16384</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot tell the format from %1: use --format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the records of measurement files as JSON, one object per line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also print all samples and both traces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement files (.dat) or Touchstone files (.s1p, .s2p, .ts).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG not written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the report to REPORT.pdf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title of the report (default &quot;Close-out report&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme of the charts: black or white (default white).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give the report&apos;s file with -o REPORT.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the map to OUT (.geojson, .json or .kml).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement files (.dat).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give the map&apos;s file with -o SITES.geojson or -o SITES.kml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the map&apos;s file must end in .geojson, .json or .kml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no usable GPS position; left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>distance sweep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frequency sweep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at most %1 overlays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--overlay compares one FILE (use -o, not -d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--difference needs --overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a %1 and cannot be compared with the %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement file information as JSON, one object per line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the trace of measurement files as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn a hexadecimal text into a measurement file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compute distance to fault from a Touchstone file into a measurement file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Judge measurement files against their limit and list their faults as JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the close-out report of measurement files as one PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the GPS positions of measurement files as GeoJSON or KML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the chart of measurement files as PNG or JPG images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: lumo-cli &lt;command&gt; [options] FILE...
       lumo-cli --help | --version
       lumo-cli &lt;command&gt; --help

Commands:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lumo-cli: no command given
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lumo-cli: unknown command: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lumo-cli: %1: the module that draws charts cannot be loaded: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program&apos;s own file is unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not lumo-cli&apos;s drawing module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Judges measurement files against their limit line and lists their faults, one JSON object per file and line.

Each file is judged in the trace it opens in (the view it was saved in), against its stored limit or --limit. A return-loss limit is a magnitude: 20 and -20 both mean &quot;return loss at least 20 dB&quot;, that is reflections at or below -20 dB, on distance and frequency sweeps and Touchstone files alike. A VSWR limit must be 1 or more; a smaller one gives no verdict (&quot;limit -20 is not a VSWR value&quot;). A reflection coefficient of magnitude 1 or more (an open, a short, or uncalibrated data) has an infinite VSWR, which fails every VSWR limit.

The JSON names the judged trace (&quot;trace&quot;: &quot;rl&quot; or &quot;vswr&quot;), its &quot;quantity&quot; (&quot;return loss&quot; or &quot;VSWR&quot;) and &quot;unit&quot; (&quot;dB&quot; or &quot;ratio&quot;), the &quot;limit&quot; as judged and, without a verdict, the &quot;reason&quot;. Return-loss values (worst point, excursions, faults&apos; &quot;returnLoss&quot;) are positive numbers in dB (20 dB is a reflection of -20 dB); the margin is how far the worst point stays inside the limit, negative beyond it. Infinite numbers are written as the strings &quot;inf&quot; and &quot;-inf&quot;.

Faults are the peaks of reflection at or above -|DB|. On a frequency sweep a peak is listed only when it stands at least 3 dB of reflection above its surroundings (its prominence: above the higher of the lowest points on each side between it and a higher peak or the end of the sweep), so the ripple of a clean match is not listed.

Exit status: 0 when every file passes or has no limit, 3 when any fails, 4 when a limit cannot be a value of a file&apos;s judged trace, 1 when any cannot be read, 2 on a usage error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Judge against X instead of the file&apos;s stored limit, in the unit of the trace the file opens in: return loss in dB (either sign) or VSWR (1 or more).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List reflection peaks at or above -|DB| dB as faults, that is return loss |DB| dB or less: 30 and -30 are the same (default 30). On a frequency sweep only peaks standing 3 dB above their surroundings are listed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the close-out report of measurement files as one PDF: a cover with the verdict of every file, then a page per file with its chart, markers and faults.

Each file is judged as &quot;lumo-cli check&quot; judges it: in the trace it opens in, against its stored limit. A return-loss limit is a magnitude (20 and -20 both mean &quot;return loss at least 20 dB&quot;); a VSWR limit below 1 gives no verdict. Each page says which trace and limit its verdict used; return-loss figures are positive numbers in dB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the GPS positions of measurement files as a map: GeoJSON (.geojson, .json) or KML (.kml), one point per file with its title, date, serial number and verdict. The verdict and its worst value are those of &quot;lumo-cli check&quot;: return loss as a positive number in dB, or VSWR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 needs a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 needs %2, not &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: reflection at %2 m, %3 dB, %4
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>negative (towards a short)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>positive (towards an open)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computes the distance-to-fault view of a cable from a Touchstone file&apos;s S11 (an inverse Fourier transform over the band) and saves it as a distance sweep measurement file. The transform is sampled at least eight times across the window&apos;s main lobe, and each point of the distance sweep holds the strongest reflection within half a point spacing of it, so no point count hides or weakens a reflection. The mode, the 0 Hz point, the window, the resolution and the unambiguous range used are printed on standard error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length shown in metres (default: all the frequency step allows; a longer range is cut to that, with a warning).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transform: bandpass (the band as it is), lowpass (frequencies that are harmonics of the step, f, 2f, 3f, … or 0 Hz, f, 2f, …: extended to 0 Hz, extrapolated when 0 Hz was not measured; twice the resolution) or auto (lowpass where the frequencies allow it, default).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: warning: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 points over %3 m (%4)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write one %1 per FILE into DIR (made if missing).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make the folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
