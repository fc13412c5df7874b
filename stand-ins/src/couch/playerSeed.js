// A few sample federation records, written once into each empty organisation player database.
const SAMPLE_PLAYERS = [
  { firstName: 'Mara', lastName: 'Lindqvist', categories: ['women'], birthYear: 1994, club: 'TFC Nordhafen' },
  { firstName: 'Jonas', lastName: 'Berger', categories: ['men', 'senior'], birthYear: 1968, club: 'Kickers Altstadt' },
  { firstName: 'Lio', lastName: 'Santos', categories: ['junior'], birthYear: 2009, club: 'TFC Nordhafen' },
];

export function samplePlayers(databaseName) {
  return SAMPLE_PLAYERS.map(({ club, ...player }, index) => ({
    _id: String(1001 + index),
    ...player,
    nationalId: `S-${1001 + index}`,
    clubMemberships: [{ club }],
    type: 'player',
    source: databaseName,
  }));
}

export async function seedPlayerDatabases(PouchDB, databases) {
  for (const { name } of databases) {
    const db = new PouchDB(name);
    const info = await db.info();
    if (info.doc_count === 0 && info.update_seq === 0) await db.bulkDocs(samplePlayers(name));
  }
}
