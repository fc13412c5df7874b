import { configurationBuild } from './configuration-build.mjs';

// The "harness" build of the web app: bare test pages, never the product (the engine facade at "/", the UI kit's
// test page at "/kit"). The test command builds it beforehand (QOR_WEB_HARNESS_DIST).
//
//   const served = useServedBuild({ build: harnessBuild });
export const harnessBuild = () => configurationBuild('harness', 'QOR_WEB_HARNESS_DIST');
