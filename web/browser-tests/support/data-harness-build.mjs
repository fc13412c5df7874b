import { configurationBuild } from './configuration-build.mjs';

// The "data-harness" build of the web app: the product's start-up with a bare page that hands the data services to
// the test on window.dataHarness. The test command builds it beforehand (QOR_WEB_DATA_HARNESS_DIST).
//
//   const served = useServedBuild({ standIns: true, build: dataHarnessBuild });
export const dataHarnessBuild = () => configurationBuild('data-harness', 'QOR_WEB_DATA_HARNESS_DIST');

// Opens the harness in a new page of the context and waits until it has started.
export async function openHarness(context, baseUrl) {
  const page = await context.newPage();
  await page.goto(baseUrl);
  await page.waitForFunction(() => window.dataHarness !== undefined, null, { timeout: 60_000 });
  return page;
}
