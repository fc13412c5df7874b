/**
 * The sport a browser build serves on each web host. The names are settings of the deployment; the desktop shell
 * always names its sport and never reaches this table.
 */
export const HOST_SPORTS: ReadonlyMap<string, string> = new Map([
  ['petanque.brackora.example', 'petanque'],
  ['boule.brackora.example', 'petanque'],
  ['petanque-beta.brackora.example', 'petanque'],
  ['petanque-live.brackora.example', 'petanque'],
  ['brackora.example', 'table_soccer'],
  ['www.brackora.example', 'table_soccer'],
  ['app.brackora.example', 'table_soccer'],
  ['beta.brackora.example', 'table_soccer'],
  ['live.brackora.example', 'table_soccer'],
  ['darts.brackora.example', 'darts'],
  ['cornhole.brackora.example', 'cornhole'],
  ['table-tennis.brackora.example', 'table_tennis'],
  ['orvl.brackora.example', 'orvl'],
]);
