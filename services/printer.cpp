/*
 * Gathers printed text in printerLine and sends it whole when the line ends, so a refused line can
 * be sent again unchanged. printerColumn counts from 1 and returns there whenever the line is
 * emptied. StartPrinter also drops the trouble handler, so SetPrinterTroubleHandler has to come
 * after it.
 */
#include "services/console_services.h"

#include "services/services_internal.h"

namespace {

std::string printerLine;
int printerColumn = 1;
PrinterTroubleHandler printerTrouble = nullptr;

void SendPrinterLine() {
    try {
        int code;
        while ((code = thePrinter->Send(printerLine)) != 0) {
            if (printerTrouble == nullptr) RaiseError(code);
            printerTrouble(code);  // returns to try the line again
        }
    } catch (...) {
        printerLine.clear();
        printerColumn = 1;
        throw;
    }
    printerLine.clear();
    printerColumn = 1;
}

}  // namespace

void StartPrinter() {
    printerLine.clear();
    printerColumn = 1;
    printerTrouble = nullptr;
}

void FinishPrinterLine() {
    if (!printerLine.empty()) SendPrinterLine();
}

void LPrintText(const std::string& s) {
    printerLine += s;
    printerColumn += Len(s);
}

void LPrintNumber(double x) { LPrintText(NumberText(x)); }

void LPrintTab(int column) {
    // With the column at 10, a tab to 5 ends the line and puts 4 spaces on the next.
    if (printerColumn > column) LPrintNewLine();
    while (printerColumn < column) LPrintText(" ");
}

void LPrintNewLine() {
    printerLine += "\r\n";
    SendPrinterLine();
}

void SetPrinterTroubleHandler(PrinterTroubleHandler handler) { printerTrouble = handler; }

long long PrintedLength() { return thePrinter->Length(); }

void CutPrintedBackTo(long long length) { thePrinter->CutBackTo(length); }
