/** A stored transaction's `_id`: tournament id, number padded to 10 digits, internalId. */
export function transactionRowId(tournamentId: string, number: number, internalId: string): string {
  return `${tournamentId}:${String(number).padStart(10, '0')}:${internalId}`;
}
