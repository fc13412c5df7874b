// The live transactions of a tournament must form one chain: numbers 0, 1, 2, ... each based on the one before.
export function chainProblem(transactions) {
  const live = transactions.filter((tx) => tx.sync.deleted === 0).sort((a, b) => a.number - b.number);
  const internalIds = new Set();
  for (const tx of transactions) {
    if (internalIds.has(tx.internalId)) return `transaction ${tx.internalId} is stored under two numbers`;
    internalIds.add(tx.internalId);
  }
  for (let i = 0; i < live.length; i += 1) {
    const tx = live[i];
    if (tx.number !== i) return live[i - 1]?.number === tx.number ? `two live transactions have number ${tx.number}` : `live transaction ${i} is missing`;
    if (i > 0 && tx.basedOn !== live[i - 1].internalId) return `transaction ${tx.number} is not based on transaction ${i - 1}`;
  }
  return null;
}
